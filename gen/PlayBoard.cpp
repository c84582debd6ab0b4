// The played board: slides, runner steps and the path check.
#include "gen/PlayBoard.h"

namespace levelgen {

using tiles::Cell;

// A tile's number is the cell it starts in. The records, the numbers and the walk board are all
// indexed by cell and must change together. The level must hold size * size tiles.
PlayBoard::PlayBoard(const Level& level) : size_(level.size) {
  board_.size = size_;
  for (int k = 0; k < size_ * size_; ++k) {
    const LevelTile& t = level.tiles[static_cast<std::size_t>(k)];
    const TileKind kind = tiles::KindFromRecord(t.id);
    tiles_[static_cast<std::size_t>(k)] = t;
    ids_[static_cast<std::size_t>(k)] = kind == TileKind::Free ? -1 : k;
    board_.Set(k, kind, t.rotation);
  }
  runnerCell_ = board_.FindStart();
}

int PlayBoard::CellOf(int gameId) const {
  for (int k = 0; k < size_ * size_; ++k)
    if (ids_[static_cast<std::size_t>(k)] == gameId) return k;
  return -1;
}

// Reports the first reason that applies. The side is checked before it is used to find the
// neighbour, and the neighbour must be on the board before its index is taken.
PlayBoard::Refusal PlayBoard::CanSlide(int gameId, int side) const {
  const int from = CellOf(gameId);
  if (from < 0) return Refusal::NoSuchTile;
  if (!tiles::CanSlide(board_.kind[from], tiles_[static_cast<std::size_t>(from)].movable)) return Refusal::Fixed;
  if (side < 0 || side > 3) return Refusal::BadSide;
  const Cell to = tiles::Neighbour(tiles::CellOfIndex(from, size_), side);
  if (!tiles::OnBoard(to, size_) || ids_[static_cast<std::size_t>(tiles::IndexOfCell(to, size_))] >= 0)
    return Refusal::Blocked;
  // Before the runner walks this is the start tile, which therefore cannot slide either.
  if (from == runnerCell_) return Refusal::UnderRunner;
  return Refusal::Ok;
}

// A refused slide changes nothing. Otherwise the tile keeps its number: tile 5 moving from cell 5
// to cell 6 leaves 5 in ids_[6] and -1 in ids_[5].
PlayBoard::Refusal PlayBoard::Slide(int gameId, int side) {
  const Refusal r = CanSlide(gameId, side);
  if (r != Refusal::Ok) return r;
  const int from = CellOf(gameId);
  const int to = tiles::IndexOfCell(tiles::Neighbour(tiles::CellOfIndex(from, size_), side), size_);
  const std::size_t f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
  // The target is known to be free, so nothing is lost; the old cell is cleared only after
  // everything has been copied.
  tiles_[t] = tiles_[f];
  ids_[t] = ids_[f];
  board_.kind[to] = board_.kind[from];
  board_.open[to] = board_.open[from];
  tiles_[f] = LevelTile{};
  ids_[f] = -1;
  board_.Clear(from);
  return Refusal::Ok;
}

// Two tiles join only when both are open on their shared edge, so the neighbour is tested on the
// opposite side.
int PlayBoard::RunnerNext() const {
  if (runnerCell_ < 0) return -1;
  const int side = tiles::CheckExit(board_.open[runnerCell_], runnerCode_);
  if (side < 0) return -1;
  const Cell c = tiles::Neighbour(tiles::CellOfIndex(runnerCell_, size_), side);
  if (!tiles::OnBoard(c, size_)) return -1;
  const int next = tiles::IndexOfCell(c, size_);
  return tiles::IsOpen(board_.open[next], tiles::Opposite(side)) ? next : -1;
}

bool PlayBoard::StepRunner() {
  const int next = RunnerNext();
  if (next < 0) return false;
  // Must come before the cell changes, since the exit is worked out from the tile being left.
  // Leaving by one side means entering the next tile by its opposite.
  runnerCode_ = tiles::Opposite(tiles::CheckExit(board_.open[runnerCell_], runnerCode_));
  runnerCell_ = next;
  return true;
}

tiles::PathWalk PlayBoard::Walk() const {
  if (runnerCell_ < 0) return tiles::WalkFromStart(board_);
  return tiles::WalkPath(board_, runnerCell_, runnerCode_);
}

// Looks carrots up by cell, so the walk must come from the board as it stands now; a slide carries
// the carrot along with its tile.
int PlayBoard::CarrotsOn(const tiles::PathWalk& walk) const {
  int eaten = 0;
  for (int i = 0; i < walk.pathCount; ++i)
    eaten += tiles_[static_cast<std::size_t>(walk.cells[static_cast<std::size_t>(i)])].mrkva;
  return eaten;
}

}  // namespace levelgen
