// The board grid's checked writes.
#include "board/TileGrid.h"

#include <string>

#include "engine/Error.h"

// Bounds each write by the current size: placing a tile off the board raises an error, freeing a
// cell there does nothing. Until Allocate sets a size, no cell counts as on the board.
void TileGrid::Allocate(int n) {
  if (n < 1 || n > tiles::kMaxSize)
    eng::RaiseError("BOARD SIZE " + std::to_string(n) + " IS NOT SUPPORTED (1 TO " + std::to_string(tiles::kMaxSize) + ")!");
  size_ = n;
  ClearAll();
}

void TileGrid::RequireCell(tiles::Cell c) const {
  if (!Contains(c))
    eng::RaiseError("CELL (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") IS OUTSIDE THE " +
                    std::to_string(size_) + " X " + std::to_string(size_) + " BOARD!");
}

void TileGrid::Set(tiles::Cell c, Tiles* tile) {
  RequireCell(c);
  // The stride is kMaxSize, so cell (1, 2) is slot 7 whatever the board size.
  slots_[Index(c)] = tile;
}

void TileGrid::Clear(tiles::Cell c) {
  if (Contains(c)) slots_[Index(c)] = nullptr;
}
