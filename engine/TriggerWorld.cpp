// The contact pass and the point pick over the scene's trigger areas. All working lists are
// members that keep their capacity, so a steady frame allocates nothing.
#include "engine/TriggerWorld.h"

#include <algorithm>

#include "engine/Error.h"
#include "engine/TriggerArea.h"

namespace eng {
namespace {

bool Listens(const TriggerArea& area) { return area.onEnter || area.onExit; }

}  // namespace

void TriggerWorld::Add(TriggerArea& area) {
  area.serial_ = static_cast<int>(areas_.size());
  areas_.push_back(&area);
}

void TriggerWorld::Remove(TriggerArea& area) {
  if (area.serial_ >= 0 && area.serial_ < static_cast<int>(areas_.size()) && areas_[area.serial_] == &area) {
    areas_[area.serial_] = nullptr;
  }
}

void TriggerWorld::Update() {
  const int n = static_cast<int>(areas_.size());
  shapes_.resize(n);
  live_.assign(n, 0);
  listeners_.clear();
  for (int i = 0; i < n; ++i) {
    const TriggerArea* area = areas_[i];
    if (!area || !area->activeInHierarchy()) continue;
    live_[i] = 1;
    shapes_[i] = area->World();
    if (Listens(*area)) listeners_.push_back(i);
  }

  next_.clear();
  for (const int l : listeners_) {
    const Node& ownerL = areas_[l]->owner();
    for (int j = 0; j < n; ++j) {
      if (!live_[j] || j == l) continue;
      // A pair of two listeners is measured once, from the one made first.
      if (j < l && Listens(*areas_[j])) continue;
      if (&areas_[j]->owner() == &ownerL) continue;
      if (TriggerArea::Overlap(shapes_[l], shapes_[j])) next_.push_back({std::min(l, j), std::max(l, j)});
    }
  }
  std::sort(next_.begin(), next_.end());

  // Both lists are sorted: a merge finds what ended and what began.
  events_.clear();
  std::size_t i = 0, j = 0;
  while (i < contacts_.size() || j < next_.size()) {
    if (j == next_.size() || (i < contacts_.size() && contacts_[i] < next_[j])) {
      events_.push_back({contacts_[i++], false});
    } else if (i == contacts_.size() || next_[j] < contacts_[i]) {
      ++j;
    } else {
      ++i;
      ++j;
    }
  }
  i = j = 0;
  while (j < next_.size()) {
    if (i == contacts_.size() || next_[j] < contacts_[i]) {
      events_.push_back({next_[j++], true});
    } else if (contacts_[i] < next_[j]) {
      ++i;
    } else {
      ++i;
      ++j;
    }
  }
  contacts_.assign(next_.begin(), next_.end());  // a copy keeps both capacities
  for (std::size_t e = 0; e < events_.size(); ++e) Deliver(events_[e]);
}

void TriggerWorld::Deliver(const Event& e) {
  TriggerArea* a = areas_[e.pair.a];
  TriggerArea* b = areas_[e.pair.b];
  const auto tell = [&](TriggerArea* to, TriggerArea* other) {
    if (!to || !other) return;
    const TriggerArea::Contact& callback = e.enter ? to->onEnter : to->onExit;
    if (!callback || (e.enter && !to->activeInHierarchy())) return;
    Node& otherOwner = other->owner();
    Guarded(e.enter ? "in a trigger enter callback" : "in a trigger exit callback",
            [&] { callback(otherOwner, otherOwner.tag()); });
  };
  tell(a, b);
  tell(b, a);
}

TriggerArea* TriggerWorld::PickArea(Vec2 world) const {
  TriggerArea* best = nullptr;
  float bestDepth = 0;
  for (TriggerArea* area : areas_) {
    if (!area || !area->pickable || !area->activeInHierarchy()) continue;
    const TriggerArea::WorldShape shape = area->World();
    if (!TriggerArea::Inside(shape, world)) continue;
    // Later areas win ties, so >= / <= keep the scan simple.
    if (!best || shape.depth < bestDepth || (shape.depth == bestDepth && area->pickOrder >= best->pickOrder)) {
      best = area;
      bestDepth = shape.depth;
    }
  }
  return best;
}

Node* TriggerWorld::Pick(Vec2 world) const {
  TriggerArea* area = PickArea(world);
  return area ? &area->owner() : nullptr;
}

}  // namespace eng
