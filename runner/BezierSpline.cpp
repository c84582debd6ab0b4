// The path curve's chain of tiles and its points.
#include "runner/BezierSpline.h"

#include <algorithm>
#include <string>

#include "board/Tiles.h"
#include "engine/Error.h"
#include "runner/Bezier.h"

namespace {

// A board has at most 25 tiles and each is in the curve at most once; room for more, so the
// curve never reaches the heap while the runner walks.
constexpr std::size_t kCurveRoom = 64;

float PlanarDistance(eng::Vec3 a, eng::Vec3 b) { return (a.xy() - b.xy()).Length(); }

}  // namespace

BezierSpline::BezierSpline() {
  tilesCreatingSpline.reserve(kCurveRoom);
  direction.reserve(kCurveRoom);
}

void BezierSpline::InitCurve(Tiles* start) {
  tilesCreatingSpline.clear();
  direction.clear();
  direction.push_back(true);
  tilesCreatingSpline.push_back(start);
}

void BezierSpline::AddToCurve(Tiles* tile) {
  if (!tile || tile->CompareTag(tile->startTag)) return;
  direction.push_back(false);
  // Measured from point 3 of the tile walked before, whichever way that one was walked.
  const Tiles* last = tilesCreatingSpline.empty() ? nullptr : tilesCreatingSpline.back();
  if (last) {
    const eng::Vec3 a = last->forSpline[3]->position();
    const float d0 = PlanarDistance(a, tile->forSpline[0]->position());
    const float d3 = PlanarDistance(a, tile->forSpline[3]->position());
    if (d0 < d3) direction.back() = true;
  }
  tilesCreatingSpline.push_back(tile);
}

void BezierSpline::RemoveTileAndDirection(Tiles* tile) {
  const int i = IndexOf(tile);
  if (i < 0) return;
  tilesCreatingSpline.erase(tilesCreatingSpline.begin() + i);
  direction.erase(direction.begin() + i);
}

int BezierSpline::IndexOf(const Tiles* tile) const {
  const auto it = std::find(tilesCreatingSpline.begin(), tilesCreatingSpline.end(), tile);
  return it == tilesCreatingSpline.end() ? -1 : static_cast<int>(it - tilesCreatingSpline.begin());
}

eng::Vec3 BezierSpline::GetPoint(float t, int tile) const {
  if (tile < 0 || tile >= ReturnCount()) {
    eng::RaiseError("PATH CURVE HAS NO TILE " + std::to_string(tile) + " (IT HOLDS " + std::to_string(ReturnCount()) +
                    ")");
  }
  const Tiles& T = *tilesCreatingSpline[static_cast<std::size_t>(tile)];
  const bool forward = direction[static_cast<std::size_t>(tile)];
  eng::Vec3 p[4];
  for (int i = 0; i < 4; ++i) p[i] = T.forSpline[static_cast<std::size_t>(forward ? i : 3 - i)]->position();
  // The segment lives in the curve object's own space: its placement carries it into the world.
  return TransformPoint(Bezier::GetPoint(p[0], p[1], p[2], p[3], t));
}
