// A level laid out as the game plays it, tile by tile with their numbers: slides by the
// move rules, the runner stepping from tile to tile, and the path check, all through the
// shared tile rules. Hint replay and the timing model of moving levels play on it.
#pragma once

#include <array>
#include <cstdint>

#include "board/TileRules.h"
#include "gen/LevelFiles.h"

namespace levelgen {

class PlayBoard {
 public:
  explicit PlayBoard(const Level& level);

  int Size() const { return size_; }
  // The cell (tile order) of the tile with this number, or -1 when no tile has it.
  int CellOf(int gameId) const;
  // The tile number in a cell, or -1 for a free cell.
  int TileAt(int cell) const { return ids_[static_cast<std::size_t>(cell)]; }

  // Why a slide is refused, or Ok.
  enum class Refusal { Ok, NoSuchTile, Fixed, BadSide, Blocked, UnderRunner };
  // Whether tile gameId may slide one cell toward side now.
  Refusal CanSlide(int gameId, int side) const;
  // Slides it when allowed; returns the refusal otherwise.
  Refusal Slide(int gameId, int side);

  // The runner stands on the start tile (code kWalkBegin) until it walks; then on the middle
  // of a tile with the side it came in by.
  int RunnerCell() const { return runnerCell_; }
  int RunnerCode() const { return runnerCode_; }
  // The cell the runner would walk onto next, or -1 when no tile there joins its own.
  int RunnerNext() const;
  // Walks the runner onto the next tile; false (and no step) when there is none.
  bool StepRunner();

  // The walk from the runner's tile (the start tile before it walks).
  tiles::PathWalk Walk() const;
  // Carrots on the tiles of a walk.
  int CarrotsOn(const tiles::PathWalk& walk) const;

 private:
  int size_ = 4;
  std::array<LevelTile, tiles::kMaxCells> tiles_{};  // by cell
  std::array<int, tiles::kMaxCells> ids_{};          // tile number by cell, -1 for free
  tiles::WalkBoard board_;
  int runnerCell_ = -1;
  int runnerCode_ = tiles::kWalkBegin;
};

}  // namespace levelgen
