// A vertical viewport over a content node: the content moves up as the scroll fraction goes
// from 0 (its top shown) to 1 (its bottom shown). A finger dragged inside the touch box drags
// the content and, let go, flings it on with deceleration; the mouse wheel scrolls it too.
// What the content draws outside the touch box is clipped away.
#pragma once

#include <functional>
#include <vector>

#include "engine/InstanceList.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace eng {

class ScrollArea : public Node {
 public:
  // Distance, world units, a finger must travel before a touch becomes a drag (and stops
  // being a tap on a button inside).
  static constexpr float kDragThreshold = 0.3f;
  // Share of the fling speed kept after one second.
  static constexpr float kDecelerationRate = 0.135f;
  // World units scrolled per wheel notch.
  static constexpr float kWheelStep = 1.5f;

  ScrollArea();
  ~ScrollArea() override;

  // The node that scrolls (a child of this area); its top sits at the area's origin.
  Node* content = nullptr;
  // Total height of the content and the height shown at once, world units of this node.
  float contentLength = 0;
  float visibleLength = 10;
  // The touch box, in local units; z is kept for the scene's layout tables and not used.
  Vec3 boxCenter{0, -5, 0};
  Vec3 boxSize{10, 10, 0};
  // Called when a drag, fling or wheel changes the fraction (not by SetScrollFraction).
  std::function<void(float)> onScroll;

  // Scrolls to a fraction, clamped to 0..1, without calling onScroll.
  void SetScrollFraction(float fraction);
  float scrollFraction() const { return fraction_; }
  // How far the content can move: contentLength - visibleLength, at least 0.
  float ScrollRange() const;
  // True when the world point lies in the touch box.
  bool Contains(Vec2 world) const;
  // The touch box's lower-left and upper-right corners in world space.
  void WorldBox(Vec2& lowerLeft, Vec2& upperRight) const;

  // Input, fed by the frame's pointer pass (world positions; dt unscaled seconds).
  void PointerDown(int finger, Vec2 world);
  // True when this touch is (now) a drag of this area.
  bool PointerMove(int finger, Vec2 world, float dt);
  void PointerUp(int finger, Vec2 world, float dt);
  void Wheel(float notches);
  // Moves a fling on (the pointer pass calls it every frame).
  void Update(float dt);
  // True while a finger drags this area.
  bool dragging() const { return dragging_; }
  float velocity() const { return velocity_; }

  static const std::vector<ScrollArea*>& All() { return InstanceList<ScrollArea>::All(); }
  InstanceList<ScrollArea>::Entry& instanceEntry() { return entry_; }

 private:
  // Scrolls by a distance in world units (positive moves the content up); true if it moved.
  bool ScrollBy(float distance);
  void Place();

  float fraction_ = 0;
  int finger_ = -1;
  bool dragging_ = false;
  Vec2 start_, last_;
  float velocity_ = 0;
  InstanceList<ScrollArea>::Entry entry_;
};

}  // namespace eng
