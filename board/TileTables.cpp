// The marker, turn and draw-order tables of the tiles.
#include "board/TileTables.h"

namespace tiles {

namespace {

// The distance from the tile's origin to each side's edge of its cell: 0.85 up and 1 down add
// up to the cell's height, 1.025 each way to its width.
constexpr float kUpEdge = 0.85f, kDownEdge = 1.0f, kSideEdge = 1.025f;

// Per rotation, the holder's -x end (point 0) and +x end (point 3 of start and straight):
// after the turn, point 0 lies on side (r + 2) mod 4 and point 3 on side r.
constexpr float kBackEnd[4] = {-kDownEdge, -kSideEdge, -kUpEdge, -kSideEdge};
constexpr float kFrontEnd[4] = {kUpEdge, kSideEdge, kDownEdge, kSideEdge};
// A corner's point 3 lies on the holder's -y axis, which the turn points at side (r + 1) mod 4.
constexpr float kCornerEnd[4] = {-kSideEdge, -kDownEdge, -kSideEdge, -kUpEdge};
// A straight's inner points at a third and two thirds of its segment.
constexpr float kStraightInner1[4] = {-0.383334f, -0.341667f, -0.233334f, -0.341667f};
constexpr float kStraightInner2[4] = {0.233334f, 0.341667f, 0.383334f, 0.341667f};

// A cubic Bezier curve approximates a quarter circle when its inner points lie this fraction
// of the radius from the ends, along the tangents.
constexpr float kQuarterArc = 0.5523f;

constexpr MarkerPlace On(float x) { return {true, {x, 0, 0}}; }
constexpr MarkerPlace OnY(float y) { return {true, {0, y, 0}}; }
constexpr MarkerPlace kKeep{};

}  // namespace

MarkerPlaces PlacedMarkers(TileKind kind, int r) {
  if (r < 0 || r > 3) return {};
  switch (kind) {
    case TileKind::Start: return {kKeep, kKeep, kKeep, On(kFrontEnd[r])};
    case TileKind::End: return {On(kBackEnd[r]), kKeep, kKeep, kKeep};
    case TileKind::Straight:
      return {On(kBackEnd[r]), On(kStraightInner1[r]), On(kStraightInner2[r]), On(kFrontEnd[r])};
    case TileKind::Corner: return {On(kBackEnd[r]), kKeep, kKeep, OnY(kCornerEnd[r])};
    default: return {};
  }
}

std::array<eng::Vec3, 4> DesignMarkers(TileKind kind) {
  const float inner = 1 - kQuarterArc;
  switch (kind) {
    case TileKind::Start: return {{{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {kSideEdge, 0, 0}}};
    case TileKind::End: return {{{-kSideEdge, 0, 0}, {-0.6f, 0, 0}, {-0.3f, 0, 0}, {0, 0, 0}}};
    case TileKind::Corner:
      return {{{-kSideEdge, 0, 0}, {-kSideEdge * inner, 0, 0}, {0, -kSideEdge * inner, 0}, {0, -kSideEdge, 0}}};
    default:
      return {{{-kSideEdge, 0, 0}, {-kSideEdge / 3, 0, 0}, {kSideEdge / 3, 0, 0}, {kSideEdge, 0, 0}}};
  }
}

float HolderDegrees(int rotation) { return 90.0f * static_cast<float>(1 - rotation); }

int OrderInLayer(float localY) {
  struct Band {
    float above;
    int order;
  };
  // Checked top down: the first band whose floor the tile is above gives its order.
  constexpr Band kBands[] = {{6, 50}, {5, 51}, {3, 52}, {1, 53}};
  for (const Band& b : kBands)
    if (localY > b.above) return b.order;
  return 54;
}

}  // namespace tiles
