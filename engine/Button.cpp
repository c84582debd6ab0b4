// Touch boxes of buttons and the choice of the topmost one under a point.
#include "engine/Button.h"

#include <cmath>

#include "engine/ScrollArea.h"

namespace eng {

Button::Button() { InstanceList<Button>::Add(this, entry_); }

Button::Button(Vec2 s, std::function<void()> handler) : Button() {
  size = s;
  onClick = std::move(handler);
}

Button::~Button() { InstanceList<Button>::Remove(entry_); }

bool Button::Contains(Vec2 world) const {
  const Vec3 local = InverseTransformPoint(Vec3{world.x, world.y, 0});
  return std::fabs(local.x - center.x) <= size.x * 0.5f && std::fabs(local.y - center.y) <= size.y * 0.5f;
}

namespace {

// A button inside a scroll area takes touches only where the area shows it.
bool ShownAt(const Button& b, Vec2 world) {
  for (const Node* n = b.parent(); n; n = n->parent()) {
    const ScrollArea* area = n->As<ScrollArea>();
    if (area && !area->Contains(world)) return false;
  }
  return true;
}

}  // namespace

Button* TopmostButton(const Scene& scene, Vec2 world) {
  Button* best = nullptr;
  for (Button* b : Button::All()) {
    if (b->scene() != &scene || !b->Receives() || !b->Contains(world) || !ShownAt(*b, world)) continue;
    if (!best || b->sortingOrder > best->sortingOrder ||
        (b->sortingOrder == best->sortingOrder && b->serial() > best->serial())) {
      best = b;
    }
  }
  return best;
}

}  // namespace eng
