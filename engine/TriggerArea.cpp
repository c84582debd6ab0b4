// Trigger area shapes in world space and the overlap tests between them (separating axes
// for two boxes, nearest point for a circle and a box).
#include "engine/TriggerArea.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"

namespace eng {
namespace {

// Turns a node's box or circle into a WorldShape and tests such shapes against each other or a
// point. World() applies the node's scale and rotation once, so Overlap and Inside work on plain
// numbers and can be given shapes measured earlier. Overlap picks the test by the pair of shapes.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Half the box's extent along an axis.
float Reach(const TriggerArea::WorldShape& box, Vec2 axis) {
  return box.half.x * std::fabs(Dot(box.axisX, axis)) + box.half.y * std::fabs(Dot(box.axisY, axis));
}

bool BoxBox(const TriggerArea::WorldShape& a, const TriggerArea::WorldShape& b) {
  const Vec2 d = b.center - a.center;
  for (const Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
    // One axis with a gap proves the boxes apart. With >=, touching counts as apart: unit squares
    // with centres 1 apart give 1 >= 0.5 + 0.5.
    if (std::fabs(Dot(d, axis)) >= Reach(a, axis) + Reach(b, axis)) return false;
  }
  return true;
}

bool CircleBox(const TriggerArea::WorldShape& circle, const TriggerArea::WorldShape& box) {
  const Vec2 d = circle.center - box.center;
  const float lx = Dot(d, box.axisX), ly = Dot(d, box.axisY);
  // What clamping cuts off is the distance beyond the box's edge: with half.x 2, lx 3 gives dx 1,
  // while lx 1 gives 0.
  const float dx = lx - std::clamp(lx, -box.half.x, box.half.x);
  const float dy = ly - std::clamp(ly, -box.half.y, box.half.y);
  return dx * dx + dy * dy < circle.radius * circle.radius;
}

}  // namespace

void TriggerArea::SetBox(Vec2 boxSize, Vec2 boxOffset) {
  shape = Shape::Box;
  size = boxSize;
  offset = boxOffset;
}

void TriggerArea::SetCircle(float circleRadius, Vec2 circleOffset) {
  shape = Shape::Circle;
  radius = circleRadius;
  offset = circleOffset;
}

Node& TriggerArea::owner() const {
  if (owner_) return *owner_;
  if (parent()) return *parent();
  return const_cast<TriggerArea&>(*this);
}

void TriggerArea::OnCreated() {
  if (scene()) scene()->triggers().Add(*this);
}

TriggerArea::~TriggerArea() {
  // serial_ stays -1 until the area is registered, so one that never was is not removed.
  if (scene() && serial_ >= 0) scene()->triggers().Remove(*this);
}

TriggerArea::WorldShape TriggerArea::World() const {
  const Vec3 center = TransformPoint({offset.x, offset.y, 0});
  const Vec3 scale = lossyScale();
  const float turn = rotation() * kDegToRad;
  const float c = std::cos(turn), s = std::sin(turn);
  WorldShape w{};
  w.shape = shape;
  w.center = center.xy();
  w.depth = center.z;
  w.axisX = {c, s};
  w.axisY = {-s, c};
  // fabs keeps the extents from going negative on a mirrored node; std::clamp in CircleBox needs
  // its low bound not above its high one.
  w.half = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
  w.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return w;
}

bool TriggerArea::Overlap(const WorldShape& a, const WorldShape& b) {
  if (a.shape == Shape::Box && b.shape == Shape::Box) return BoxBox(a, b);
  if (a.shape == Shape::Circle && b.shape == Shape::Circle) {
    const Vec2 d = b.center - a.center;
    const float reach = a.radius + b.radius;
    return Dot(d, d) < reach * reach;
  }
  // Exactly one of the two is a circle here, and CircleBox takes it first.
  return a.shape == Shape::Circle ? CircleBox(a, b) : CircleBox(b, a);
}

bool TriggerArea::Inside(const WorldShape& s, Vec2 point) {
  const Vec2 d = point - s.center;
  if (s.shape == Shape::Circle) return Dot(d, d) <= s.radius * s.radius;
  return std::fabs(Dot(d, s.axisX)) <= s.half.x && std::fabs(Dot(d, s.axisY)) <= s.half.y;
}

bool TriggerArea::Contains(Vec2 world) const { return Inside(World(), world); }

bool TriggerArea::Overlaps(const TriggerArea& other) const { return Overlap(World(), other.World()); }

}  // namespace eng
