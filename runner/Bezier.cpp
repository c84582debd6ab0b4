// The cubic Bezier point.
#include "runner/Bezier.h"

namespace {

// One coordinate: each weight is formed left to right and the terms are summed in order, so
// the runner lands on the same float positions on every machine.
float Blend(float a, float b, float c, float d, float u, float t) {
  return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

}  // namespace

eng::Vec3 Bezier::GetPoint(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3, float t) {
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  const float u = 1.0f - t;
  return {Blend(p0.x, p1.x, p2.x, p3.x, u, t), Blend(p0.y, p1.y, p2.y, p3.y, u, t),
          Blend(p0.z, p1.z, p2.z, p3.z, u, t)};
}
