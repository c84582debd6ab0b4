// The path curve: the chain of board tiles the runner walks, in walking order, each adding one
// cubic segment through its four curve marker points, taken forward or backward.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

class Tiles;

class BezierSpline : public eng::Node {
 public:
  BezierSpline();

  // The tiles of the curve in walking order (index 0 is the start tile); refers, owns nothing.
  std::vector<Tiles*> tilesCreatingSpline;
  // Per tile, aligned with tilesCreatingSpline: true walks its markers from point 0 to point
  // 3, false from point 3 to point 0.
  std::vector<bool> direction;

  // Starts a new curve holding only the start tile, walked forward.
  void InitCurve(Tiles* start);
  // Appends the tile the runner has reached, walked from the end nearer to point 3 of the
  // tile before it; the start tile is never appended.
  void AddToCurve(Tiles* tile);
  // Takes a tile out of the curve together with its direction.
  void RemoveTileAndDirection(Tiles* tile);
  // The number of tiles in the curve.
  int ReturnCount() const { return static_cast<int>(tilesCreatingSpline.size()); }
  // The index of a tile in the curve, or -1.
  int IndexOf(const Tiles* tile) const;
  bool Contains(const Tiles* tile) const { return IndexOf(tile) >= 0; }
  // The world point at parameter t (clamped to [0, 1]) of the segment of curve tile `tile`.
  // An index outside the curve is a programming error and raises one naming the index.
  eng::Vec3 GetPoint(float t, int tile) const;
};
