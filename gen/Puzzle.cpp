// The search model of a level: classes of alike pieces, packed states, actions, goal and bound.
#include "gen/Puzzle.h"

#include <algorithm>
#include <cassert>

namespace levelgen {

using tiles::Cell;
using tiles::SideMask;
using tiles::WalkBoard;

namespace {

constexpr int kRunnerShift = 40;  // in `hi`, above the nine cells 16..24
constexpr int kNoDistance = 255;

// The entry code of the runner packed in 3 bits: 0..3 a side, 4 the start tile's kWalkBegin.
int PackCode(int code) { return code == tiles::kWalkBegin ? 4 : code; }
int UnpackCode(int packed) { return packed == 4 ? tiles::kWalkBegin : packed; }

SideMask Bit(int side) { return static_cast<SideMask>(1u << side); }

bool CarriesPath(TileKind k) { return k == TileKind::Straight || k == TileKind::Corner; }

}  // namespace

int State::Get(int k) const { return static_cast<int>((k < 16 ? lo >> (4 * k) : hi >> (4 * (k - 16))) & 15u); }

void State::Put(int k, int piece) {
  std::uint64_t& word = k < 16 ? lo : hi;
  const int shift = 4 * (k < 16 ? k : k - 16);
  word = (word & ~(std::uint64_t{15} << shift)) | (static_cast<std::uint64_t>(piece) << shift);
}

int State::RunnerCell() const { return static_cast<int>(hi >> kRunnerShift & 31u); }
int State::RunnerCode() const { return UnpackCode(static_cast<int>(hi >> (kRunnerShift + 5) & 7u)); }

void State::SetRunner(int cell, int code) {
  hi &= ~(std::uint64_t{255} << kRunnerShift);
  hi |= static_cast<std::uint64_t>(cell) << kRunnerShift;
  hi |= static_cast<std::uint64_t>(PackCode(code)) << (kRunnerShift + 5);
}

Goal Puzzle::GoalOf(Mode mode) {
  static constexpr Goal kGoals[kModeCount] = {Goal::AnyPath, Goal::AllCarrots, Goal::RunnerPath};
  return kGoals[static_cast<int>(mode)];
}

int Puzzle::ClassOf(const LevelTile& t) {
  PieceClass c;
  c.kind = tiles::KindFromRecord(t.id);
  c.open = tiles::OpenSides(c.kind, t.rotation);
  c.mrkva = t.mrkva;
  for (std::size_t i = 1; i < classes_.size(); ++i)
    if (classes_[i].kind == c.kind && classes_[i].open == c.open && classes_[i].mrkva == c.mrkva)
      return static_cast<int>(i);
  classes_.push_back(c);
  assert(classes_.size() <= 16);
  return static_cast<int>(classes_.size() - 1);
}

Puzzle::Puzzle(const Level& level, Goal goal) : size_(level.size), cells_(level.size * level.size), goal_(goal) {
  assert(static_cast<int>(level.tiles.size()) == cells_);
  classes_.push_back({});
  fixed_.size = size_;
  for (int k = 0; k < cells_; ++k) {
    const LevelTile& t = level.tiles[static_cast<std::size_t>(k)];
    const TileKind kind = tiles::KindFromRecord(t.id);
    const bool slides = tiles::CanSlide(kind, t.movable);
    if (t.mrkva && CarriesPath(kind)) ++carrotCount_;
    if (kind == TileKind::Free || slides) {
      dynamic_[k] = true;
      fixed_.Clear(k);
      if (slides) start_.Put(k, ClassOf(t));
    } else {
      fixed_.Set(k, kind, t.rotation);
      fixedMrkva_[k] = t.mrkva && CarriesPath(kind);
    }
  }
  const int startCell = fixed_.FindStart();
  start_.SetRunner(std::max(startCell, 0), tiles::kWalkBegin);

  // Slides a piece needs between two cells, moving only through cells that are never fixed.
  distance_.fill(kNoDistance);
  for (int from = 0; from < cells_; ++from) {
    if (!dynamic_[from]) continue;
    std::array<int, tiles::kMaxCells> queue{};
    int head = 0, tail = 0;
    distance_[static_cast<std::size_t>(from * tiles::kMaxCells + from)] = 0;
    queue[tail++] = from;
    while (head < tail) {
      const int k = queue[head++];
      const int d = distance_[static_cast<std::size_t>(from * tiles::kMaxCells + k)];
      for (int side = 0; side < 4; ++side) {
        const Cell c = tiles::Neighbour(tiles::CellOfIndex(k, size_), side);
        if (!tiles::OnBoard(c, size_)) continue;
        const int next = tiles::IndexOfCell(c, size_);
        std::uint8_t& slot = distance_[static_cast<std::size_t>(from * tiles::kMaxCells + next)];
        if (!dynamic_[next] || slot != kNoDistance) continue;
        slot = static_cast<std::uint8_t>(d + 1);
        queue[tail++] = next;
      }
    }
  }
}

void Puzzle::Fill(const State& s, WalkBoard& board) const {
  board = fixed_;
  for (int k = 0; k < cells_; ++k) {
    if (!dynamic_[k]) continue;
    const PieceClass& c = classes_[static_cast<std::size_t>(s.Get(k))];
    board.kind[k] = c.kind;
    board.open[k] = c.open;
  }
}

int Puzzle::Actions(const State& s, const WalkBoard& board, Action* out) const {
  int count = 0;
  const bool runner = goal_ == Goal::RunnerPath;
  const int runnerCell = s.RunnerCell();
  for (int free = 0; free < cells_; ++free) {
    if (!dynamic_[free] || s.Get(free) != 0) continue;
    const Cell fc = tiles::CellOfIndex(free, size_);
    for (int side = 0; side < 4; ++side) {
      const Cell c = tiles::Neighbour(fc, side);
      if (!tiles::OnBoard(c, size_)) continue;
      const int from = tiles::IndexOfCell(c, size_);
      if (!dynamic_[from] || s.Get(from) == 0 || (runner && from == runnerCell)) continue;
      out[count++] = Action{static_cast<std::int8_t>(from), static_cast<std::int8_t>(tiles::Opposite(side))};
    }
  }
  if (runner) {
    // The runner may walk on when the tile ahead is in place; walking onto the end tile is
    // never needed, a state with a path to it has already won.
    const int side = tiles::CheckExit(board.open[runnerCell], s.RunnerCode());
    if (side >= 0) {
      const Cell c = tiles::Neighbour(tiles::CellOfIndex(runnerCell, size_), side);
      if (tiles::OnBoard(c, size_)) {
        const int next = tiles::IndexOfCell(c, size_);
        if (board.kind[next] != TileKind::End && tiles::IsOpen(board.open[next], tiles::Opposite(side)))
          out[count++] = Action{};
      }
    }
  }
  return count;
}

State Puzzle::Apply(const State& s, Action a, const WalkBoard& board) const {
  State next = s;
  if (a.IsWait()) {
    const int cell = s.RunnerCell();
    const int side = tiles::CheckExit(board.open[cell], s.RunnerCode());
    const int to = tiles::IndexOfCell(tiles::Neighbour(tiles::CellOfIndex(cell, size_), side), size_);
    next.SetRunner(to, tiles::Opposite(side));
    return next;
  }
  const int to = tiles::IndexOfCell(tiles::Neighbour(tiles::CellOfIndex(a.cell, size_), a.side), size_);
  next.Put(to, s.Get(a.cell));
  next.Put(a.cell, 0);
  return next;
}

tiles::PathWalk Puzzle::Walk(const State& s, const WalkBoard& board) const {
  if (goal_ == Goal::RunnerPath) return tiles::WalkPath(board, s.RunnerCell(), s.RunnerCode());
  return tiles::WalkFromStart(board);
}

int Puzzle::CarrotsOn(const tiles::PathWalk& walk, const State& s) const {
  int eaten = 0;
  for (int i = 0; i < walk.pathCount; ++i) {
    const int k = walk.cells[static_cast<std::size_t>(i)];
    eaten += dynamic_[k] ? classes_[static_cast<std::size_t>(s.Get(k))].mrkva : fixedMrkva_[k];
  }
  return eaten;
}

Puzzle::Status Puzzle::Check(const State& s, const WalkBoard& board) const {
  const tiles::PathWalk walk = Walk(s, board);
  if (!walk.reachesEnd) return Status::Open;
  if (goal_ == Goal::AllCarrots && CarrotsOn(walk, s) < carrotCount_) return Status::DeadEnd;
  return Status::Won;
}

int Puzzle::Bound(const State& s, const WalkBoard& board) const {
  const bool runner = goal_ == Goal::RunnerPath;
  const int origin = runner ? s.RunnerCell() : board.FindStart();
  if (origin < 0) return kUnsolvable;
  const int exit = tiles::CheckExit(board.open[origin], runner ? s.RunnerCode() : tiles::kWalkBegin);
  if (exit < 0) return kUnsolvable;
  const Cell first = tiles::Neighbour(tiles::CellOfIndex(origin, size_), exit);
  if (!tiles::OnBoard(first, size_)) return kUnsolvable;

  // Nearest fitting piece for every two-sided shape (indexed by its side mask) and cell.
  std::array<std::array<std::uint8_t, tiles::kMaxCells>, 16> nearest;
  for (auto& row : nearest) row.fill(kNoDistance);
  for (int p = 0; p < cells_; ++p) {
    if (!dynamic_[p] || !CarriesPath(board.kind[p])) continue;
    auto& row = nearest[board.open[p]];
    for (int c = 0; c < cells_; ++c)
      row[c] = std::min(row[c], distance_[static_cast<std::size_t>(p * tiles::kMaxCells + c)]);
  }
  // The cost of making cell k carry the path through the sides in `want`: nothing when it
  // already does, else the trip of the nearest fitting piece. With the runner walking ahead a
  // piece may serve it in two cells one after the other, so only the first cell to be filled
  // (layer 0 of the route) is charged the trip; every later one (layer 1) is charged the one
  // move that brings its piece in.
  auto cellCost = [&](int k, SideMask want, int layer) -> int {
    if (board.open[k] == want && (CarriesPath(board.kind[k]))) return 0;
    if (!dynamic_[k]) return kNoDistance;
    const int d = nearest[want][k];
    if (d == kNoDistance) return kNoDistance;
    return layer == 1 ? 1 : d;
  };

  // Cheapest route over nodes (layer, cell, side entered by), Dial's buckets: no edge costs
  // more than a piece's longest trip across the board, well below the 32 buckets.
  constexpr int kBuckets = 32;
  constexpr int kNodes = 2 * tiles::kMaxCells * 4;
  auto node = [](int layer, int k, int in) { return (layer * tiles::kMaxCells + k) * 4 + in; };
  std::array<std::uint8_t, kNodes> best;
  best.fill(kNoDistance);
  struct Entry {
    std::uint8_t node, cost;
    std::int16_t next;
  };
  std::array<Entry, 4 * kNodes> pool;  // a node is pushed at most once per neighbour expanded
  std::array<std::int16_t, kBuckets> head;
  head.fill(-1);
  int used = 0, pending = 0;
  auto push = [&](int at, int cost) {
    if (cost >= kNoDistance || cost >= best[at] || used >= static_cast<int>(pool.size())) return;
    best[at] = static_cast<std::uint8_t>(cost);
    pool[used] = Entry{static_cast<std::uint8_t>(at), static_cast<std::uint8_t>(cost), head[cost % kBuckets]};
    head[cost % kBuckets] = static_cast<std::int16_t>(used++);
    ++pending;
  };
  push(node(0, tiles::IndexOfCell(first, size_), tiles::Opposite(exit)), 0);
  for (int cost = 0; pending > 0 && cost < kNoDistance; ++cost) {
    // Cells that already fit cost nothing, so their successors land in the bucket being read:
    // read it until it stays empty.
    while (head[cost % kBuckets] >= 0) {
      std::int16_t e = head[cost % kBuckets];
      head[cost % kBuckets] = -1;
      for (; e >= 0; e = pool[e].next) {
        --pending;
        const Entry entry = pool[e];
        if (entry.cost != best[entry.node]) continue;
        const int layer = entry.node / (4 * tiles::kMaxCells);
        const int k = entry.node / 4 % tiles::kMaxCells, in = entry.node % 4;
        if (board.kind[k] == TileKind::End) {
          if (board.open[k] == Bit(in)) return cost;
          continue;
        }
        const Cell c = tiles::CellOfIndex(k, size_);
        for (int out = 0; out < 4; ++out) {
          if (out == in) continue;
          const Cell n = tiles::Neighbour(c, out);
          if (!tiles::OnBoard(n, size_)) continue;
          const int w = cellCost(k, static_cast<SideMask>(Bit(in) | Bit(out)), layer);
          if (w == kNoDistance) continue;
          const int nextLayer = runner && w > 0 ? 1 : layer;
          push(node(nextLayer, tiles::IndexOfCell(n, size_), tiles::Opposite(out)), cost + w);
        }
      }
    }
  }
  return kUnsolvable;
}

}  // namespace levelgen
