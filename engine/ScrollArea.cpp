// Scrolling: everything is worked out in the area's own units, so a scaled layout scrolls
// under the finger exactly.
#include "engine/ScrollArea.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Below this speed (units per second) a fling has stopped.
constexpr float kRestSpeed = 0.05f;
// Weight of the newest movement in the drag speed, so a finger that stops before it lifts
// does not fling.
constexpr float kSpeedSmoothing = 0.6f;

}  // namespace

ScrollArea::ScrollArea() { InstanceList<ScrollArea>::Add(this, entry_); }

ScrollArea::~ScrollArea() { InstanceList<ScrollArea>::Remove(entry_); }

float ScrollArea::ScrollRange() const { return std::max(0.0f, contentLength - visibleLength); }

void ScrollArea::SetScrollFraction(float fraction) {
  fraction_ = std::clamp(std::isfinite(fraction) ? fraction : 0.0f, 0.0f, 1.0f);
  velocity_ = 0;
  Place();
}

void ScrollArea::Place() {
  if (content) content->localPosition.y = fraction_ * ScrollRange();
}

bool ScrollArea::Contains(Vec2 world) const {
  const Vec3 local = InverseTransformPoint(Vec3{world.x, world.y, 0});
  return std::fabs(local.x - boxCenter.x) <= boxSize.x * 0.5f && std::fabs(local.y - boxCenter.y) <= boxSize.y * 0.5f;
}

void ScrollArea::WorldBox(Vec2& lowerLeft, Vec2& upperRight) const {
  const Vec3 a = TransformPoint({boxCenter.x - boxSize.x * 0.5f, boxCenter.y - boxSize.y * 0.5f, 0});
  const Vec3 b = TransformPoint({boxCenter.x + boxSize.x * 0.5f, boxCenter.y + boxSize.y * 0.5f, 0});
  lowerLeft = {std::min(a.x, b.x), std::min(a.y, b.y)};
  upperRight = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool ScrollArea::ScrollBy(float distance) {
  const float range = ScrollRange();
  if (range <= 0) return false;
  const float before = fraction_;
  fraction_ = std::clamp(fraction_ + distance / range, 0.0f, 1.0f);
  Place();
  if (fraction_ == before) return false;
  if (onScroll) onScroll(fraction_);
  return true;
}

void ScrollArea::PointerDown(int finger, Vec2 world) {
  if (finger_ != -1 || !Contains(world)) return;
  finger_ = finger;
  const Vec3 local = InverseTransformPoint({world.x, world.y, 0});
  start_ = last_ = local.xy();
  dragging_ = false;
  velocity_ = 0;
}

bool ScrollArea::PointerMove(int finger, Vec2 world, float dt) {
  if (finger != finger_) return false;
  const Vec2 p = InverseTransformPoint({world.x, world.y, 0}).xy();
  if (!dragging_) {
    // The threshold is a world distance: measure it back in world units.
    const Vec3 s = lossyScale();
    if (std::fabs(p.y - start_.y) * std::fabs(s.y) < kDragThreshold) return false;
    dragging_ = true;
    last_ = start_;
  }
  const float delta = p.y - last_.y;
  last_ = p;
  ScrollBy(delta);
  if (dt > 0) velocity_ += (delta / dt - velocity_) * kSpeedSmoothing;
  return true;
}

void ScrollArea::PointerUp(int finger, Vec2 world, float dt) {
  if (finger != finger_) return;
  const bool wasDragging = PointerMove(finger, world, dt);
  finger_ = -1;
  dragging_ = false;
  if (!wasDragging) velocity_ = 0;
}

void ScrollArea::Wheel(float notches) {
  velocity_ = 0;
  ScrollBy(-notches * kWheelStep);
}

void ScrollArea::Update(float dt) {
  if (finger_ != -1 || velocity_ == 0) return;
  const bool moved = ScrollBy(velocity_ * dt);
  velocity_ *= std::pow(kDecelerationRate, dt);
  if (!moved || std::fabs(velocity_) < kRestSpeed) velocity_ = 0;
}

}  // namespace eng
