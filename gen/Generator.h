// Makes one level for one step of the difficulty curve: lays out a solved board around a
// random path, scrambles it with legal slides, solves the result optimally and keeps it only
// when its optimum and features are what the step asks for.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gen/Hints.h"
#include "gen/LevelFiles.h"
#include "gen/Work.h"

namespace levelgen {

// What one level of the curve asks for.
struct LevelPlan {
  Mode mode = Mode::Classic;
  int number = 1;  // 1-based, in its mode
  int size = 4;
  int targetMoves = 1;  // the optimum wanted
  int pathMin = 2;      // pieces between start and end in the laid-out solution
  int pathMax = 4;
  int freeCells = 1;
  int distractors = 0;        // movable straights and corners the solution does not need
  int movableEmpties = 0;     // movable blank pieces
  int fixedPathPercent = 50;  // chance that a piece of the laid-out path is fixed
  bool tempting = false;      // yummy: a shorter path that misses carrots must exist
  bool passedPiece = false;   // moving: a piece the runner has passed must be slid ahead
  bool special = false;       // every tenth level: the special look and the bonus hint
};

// A level that met its plan, with what the solver found.
struct GeneratedLevel {
  Level level;
  Hint hint;
  int optimum = 0;
  double branching = 0;      // slides open on average along the solution
  std::uint64_t nodes = 0;   // states the solver expanded
  int attempts = 0;          // candidates made until one fitted
  int shortcut = -1;         // yummy: optimum of a path that may miss carrots
  bool needsRunner = false;  // moving: without the runner walking ahead it takes more slides
  int finish = 0;            // moving: tenths of a second until a player following the hint wins
  int slack = 0;             // moving: tenths of a second to spare under the timing model
  bool exact = true;         // the optimum is the plan's target (else the closest found)
};

// Limits that keep one level's generation bounded.
struct GeneratorLimits {
  int attempts = 400;  // candidates per level before the closest one is taken
  std::uint64_t nodesPerSolve = 250000;
};

// Generates the level for a plan; the result depends only on the plan, the seed and the
// limits. Nothing when no candidate met the plan's required features at all.
std::optional<GeneratedLevel> GenerateLevel(const LevelPlan& plan, std::uint64_t seed,
                                            const GeneratorLimits& limits = {}, int firstAttempt = 0);

// The same generation a slice at a time: each Run goes on where the last one stopped, and the
// result is the one GenerateLevel gives, however the work was cut. A candidate made costs 16
// units, its searches a unit per state judged. Destroying it mid-way is fine.
class LevelMaker {
 public:
  LevelMaker(const LevelPlan& plan, std::uint64_t seed, const GeneratorLimits& limits = {}, int firstAttempt = 0);
  LevelMaker(LevelMaker&&) noexcept;
  LevelMaker& operator=(LevelMaker&&) noexcept;
  ~LevelMaker();

  // Generates on until the budget is spent or the generation ends; true once it has ended.
  bool Run(WorkBudget& budget);
  bool Finished() const;
  // What GenerateLevel returns; only once Finished().
  const std::optional<GeneratedLevel>& Result() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The key two levels share when they differ in nothing but where the free cells are: the
// board size and the tiles in tile order, free cells left out.
std::string LayoutKey(const Level& level);

}  // namespace levelgen
