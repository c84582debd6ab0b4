// The tables behind a tile's looks: where its four curve marker points go, how far its holder
// turns, which draw order its row gets. Pure data, so tests and tools can read them without a
// scene.
#pragma once

#include <array>

#include "board/TileRules.h"
#include "engine/Math.h"

namespace tiles {

// One curve marker point of the table: whether the table places it, and where (in the
// holder's frame, before the holder's turn).
struct MarkerPlace {
  bool placed = false;
  eng::Vec3 position;
};
using MarkerPlaces = std::array<MarkerPlace, 4>;

// The points that the kind and rotation fix: the two path ends sit at the cell's edges, so the
// ends of neighbouring tiles meet; a straight's inner points divide it into thirds. Points the
// table leaves unplaced keep their design place (DesignMarkers). No point is placed for an
// empty piece, another kind or a rotation outside 0..3.
MarkerPlaces PlacedMarkers(TileKind kind, int rotation);

// The design places of the points, set once when a tile object is built: the start tile runs
// from its middle out to its exit, the end tile from its entry to its middle, and a corner's
// inner points pull the curve along each path end's axis, so the curve leaves and enters a
// corner in line with its neighbours and bends as a quarter ellipse in between.
std::array<eng::Vec3, 4> DesignMarkers(TileKind kind);

// The holder's turn in degrees, counter-clockwise, for a rotation 0..3: 90 x (1 - r), so that
// the holder's +x axis points toward side r.
float HolderDegrees(int rotation);

// The draw order of a tile's picture from its local y: a lower row draws in front of the rows
// above it (row 0 at 54 up to row 4 at 50).
int OrderInLayer(float localY);

}  // namespace tiles
