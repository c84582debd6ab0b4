// The board grid: which tile stands in each cell of an n x n board (an empty slot is a free
// cell). Fixed storage for the largest board, so a level allocates nothing.
#pragma once

#include <array>

#include "board/TileRules.h"

class Tiles;

class TileGrid {
 public:
  // Makes a new n x n grid with every slot empty (n from 1 to the largest board size).
  void Allocate(int n);
  // Whether Allocate ever ran: a board that was never built has nothing to take down.
  bool allocated() const { return size_ > 0; }
  // The side length; 0 before the first Allocate.
  int size() const { return size_; }

  // The tile in cell c; null for a free cell or a cell off the board.
  Tiles* At(tiles::Cell c) const { return Contains(c) ? slots_[Index(c)] : nullptr; }
  Tiles* At(int x, int y) const { return At(tiles::Cell{x, y}); }
  // Puts a tile into cell c; a cell off the board raises an error naming it.
  void Set(tiles::Cell c, Tiles* tile);
  // Makes cell c free (nothing for a cell off the board).
  void Clear(tiles::Cell c);
  // Makes every slot free; the size stays.
  void ClearAll() { slots_.fill(nullptr); }
  bool Contains(tiles::Cell c) const { return tiles::OnBoard(c, size_); }
  // Raises an error naming the cell when it is off the board.
  void RequireCell(tiles::Cell c) const;

 private:
  static int Index(tiles::Cell c) { return c.x * tiles::kMaxSize + c.y; }

  std::array<Tiles*, tiles::kMaxCells> slots_{};
  int size_ = 0;
};
