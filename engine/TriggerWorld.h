// Our own overlap pass over the scene's trigger areas (a few dozen boxes and circles; no
// physics engine): it keeps the set of overlapping pairs and, once a frame, reports the pairs
// that began or stopped overlapping. Also the point pick.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/TriggerArea.h"

namespace eng {

class TriggerWorld {
 public:
  // Areas register themselves when the scene makes them.
  void Add(TriggerArea& area);
  void Remove(TriggerArea& area);

  // The contact pass (frame step 3): measures every active area where it is now, then
  // delivers exits (pairs no longer overlapping, or with an area that was deactivated) and
  // then enters, each pair in the order the areas were made. Enters go only to active areas;
  // exits go to both sides. Only pairs with a callback on either side and different owners
  // are tracked.
  void Update();

  // The topmost pickable active area under a world point, or null: the one nearest the
  // camera (smallest world z), then the highest pickOrder, then the one made last.
  TriggerArea* PickArea(Vec2 world) const;
  // Its owner, or null (water, with no area, picks nothing).
  Node* Pick(Vec2 world) const;

  const std::vector<TriggerArea*>& areas() const { return areas_; }
  // How many pairs overlap now (as of the last pass).
  int contactCount() const { return static_cast<int>(contacts_.size()); }

 private:
  struct Pair {
    std::int32_t a, b;  // serials, a < b
    friend bool operator<(Pair x, Pair y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
    friend bool operator==(Pair, Pair) = default;
  };
  struct Event {
    Pair pair;
    bool enter;
  };
  void Deliver(const Event& e);

  std::vector<TriggerArea*> areas_;  // by serial; removed areas leave a null
  std::vector<Pair> contacts_, next_;
  std::vector<Event> events_;
  std::vector<TriggerArea::WorldShape> shapes_;  // by serial, valid where live_ is set
  std::vector<std::uint8_t> live_;               // by serial: active this pass
  std::vector<int> listeners_;                   // serials of live areas with a callback
};

}  // namespace eng
