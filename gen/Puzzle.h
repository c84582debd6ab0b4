// A level as a search problem: the fixed tiles, the movable pieces grouped into classes that
// play alike, a packed state, the legal actions and the goal test, all on the game's own tile
// rules.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/TileRules.h"
#include "gen/LevelFiles.h"

namespace levelgen {

// What counts as solved.
enum class Goal {
  AnyPath,     // a path joins start and end (classic levels)
  AllCarrots,  // a path over every carrot; a path that misses one ends the level unsolved
  RunnerPath,  // a path from the runner's tile to the end; the runner may walk ahead first
};

// The contents of the board in 4 bits per cell (tile order, 0 = free), and the runner's tile
// with the step code it holds there. Cells 0..15 live in `lo`, 16..24 and the runner in `hi`.
struct State {
  std::uint64_t lo = 0, hi = 0;
  int Get(int k) const;
  void Put(int k, int piece);
  int RunnerCell() const;
  int RunnerCode() const;  // tiles::kWalkBegin on the start tile, else the side it came in by
  void SetRunner(int cell, int code);
  friend bool operator==(const State&, const State&) = default;
};

// One action: the tile in `cell` slides one cell toward `side`, or (cell -1) the runner walks
// on to the middle of its next tile.
struct Action {
  std::int8_t cell = -1;
  std::int8_t side = -1;
  bool IsWait() const { return cell < 0; }
};

// The most actions one state can offer: four per free cell, and a wait.
inline constexpr int kMaxActions = 4 * tiles::kMaxCells + 1;

// A bound no real solution reaches: the state cannot be solved.
inline constexpr int kUnsolvable = 255;

class Puzzle {
 public:
  Puzzle(const Level& level, Goal goal);

  // The goal each mode plays for.
  static Goal GoalOf(Mode mode);

  int Size() const { return size_; }
  Goal GoalKind() const { return goal_; }
  // The level's starting state.
  State Start() const { return start_; }
  // The board the path walk sees in state s.
  void Fill(const State& s, tiles::WalkBoard& board) const;

  // The actions legal in s, in a fixed order; returns how many were written.
  int Actions(const State& s, const tiles::WalkBoard& board, Action* out) const;
  State Apply(const State& s, Action a, const tiles::WalkBoard& board) const;

  enum class Status { Open, Won, DeadEnd };
  // Whether s wins; DeadEnd when it ends the level without winning (a yummy path that
  // misses a carrot).
  Status Check(const State& s, const tiles::WalkBoard& board) const;
  // A lower bound on the moves still needed from s (kUnsolvable when none can solve it):
  // along the cheapest conceivable route from the path's open end to the end tile, every
  // cell that does not yet hold a fitting tile must receive one, at least as far as the
  // nearest fitting piece is from it. Where the runner walks ahead, one piece may fill two
  // cells in turn, so only the first cell is charged that distance and the others one move.
  int Bound(const State& s, const tiles::WalkBoard& board) const;

  // Carrots the path walked in s collects, and how many the level has.
  int CarrotsOn(const tiles::PathWalk& walk, const State& s) const;
  int CarrotCount() const { return carrotCount_; }
  // The walk that decides the goal in s.
  tiles::PathWalk Walk(const State& s, const tiles::WalkBoard& board) const;

 private:
  struct PieceClass {
    TileKind kind = TileKind::Free;
    tiles::SideMask open = 0;
    bool mrkva = false;
  };
  int ClassOf(const LevelTile& t);
  bool Dynamic(int k) const { return dynamic_[k]; }

  int size_ = 4;
  int cells_ = 16;
  Goal goal_ = Goal::AnyPath;
  tiles::WalkBoard fixed_;                        // fixed tiles; the other cells free
  std::array<bool, tiles::kMaxCells> dynamic_{};  // free or holding a movable piece
  std::array<bool, tiles::kMaxCells> fixedMrkva_{};
  std::vector<PieceClass> classes_;                                           // index 0 is the free cell
  std::array<std::uint8_t, tiles::kMaxCells * tiles::kMaxCells> distance_{};  // slides between cells
  int carrotCount_ = 0;
  State start_;
};

}  // namespace levelgen
