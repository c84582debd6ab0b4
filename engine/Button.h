// A touch area that calls its handler when tapped: a box in the node's local units; a touch
// that goes down and comes up inside an enabled button clicks it. Where buttons overlap, the
// topmost one takes the touch (highest sorting order, then the one made last), so a
// full-screen blocker above other buttons swallows their taps.
#pragma once

#include <functional>
#include <vector>

#include "engine/InstanceList.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace eng {

class Button : public Node {
 public:
  Button();
  explicit Button(Vec2 size, std::function<void()> onClick = {});
  ~Button() override;

  // The touch box: its centre and size in the node's local units.
  Vec2 center;
  Vec2 size{1, 1};
  // Called on a click.
  std::function<void()> onClick;
  // A disabled button neither clicks nor takes touches (they fall through to what is below).
  bool enabled = true;
  // Which of overlapping buttons is on top.
  int sortingOrder = 0;

  // True when the world point lies in the touch box (whatever the button's state).
  bool Contains(Vec2 world) const;
  // True when the button takes touches now: enabled, active in the scene, with a handler
  // or not (a blocker has none).
  bool Receives() const { return enabled && activeInHierarchy(); }

  static const std::vector<Button*>& All() { return InstanceList<Button>::All(); }
  InstanceList<Button>::Entry& instanceEntry() { return entry_; }
  std::uint64_t serial() const { return entry_.serial; }

 private:
  InstanceList<Button>::Entry entry_;
};

// The topmost button of the scene that receives touches at a world point, or null.
Button* TopmostButton(const Scene& scene, Vec2 world);

}  // namespace eng
