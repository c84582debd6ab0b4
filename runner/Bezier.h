// The cubic Bezier point that every segment of the runner's path curve is made of.
#pragma once

#include "engine/Math.h"

class Bezier {
 public:
  // The point at parameter t (clamped to [0, 1]) of the cubic curve with control points
  // p0..p3, in single precision with the four terms added in the order of the formula
  // u^3 p0 + 3u^2 t p1 + 3u t^2 p2 + t^3 p3, u = 1 - t.
  static eng::Vec3 GetPoint(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3, float t);
};
