// The optimal solver: best-first search over packed states with the puzzle's admissible bound
// (or, for comparison, plain breadth-first search without it), returning a shortest solution.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gen/Puzzle.h"
#include "gen/Work.h"

namespace levelgen {

// Limits of one search.
struct SolveOptions {
  bool useBound = true;              // false: plain breadth-first search
  int maxMoves = 60;                 // solutions longer than this are not looked for
  std::uint64_t maxNodes = 4000000;  // states stored before the search gives up
};

// What a search found.
struct SolveResult {
  // GaveUp: the state limit was reached; NoneWithin: no solution within the move limit.
  enum class Outcome { Solved, Unsolvable, NoneWithin, GaveUp };
  Outcome outcome = Outcome::GaveUp;
  int moves = -1;               // slides in the solution (waits cost none)
  std::vector<Action> actions;  // the solution from the start state, waits included
  std::uint64_t expanded = 0;   // states taken from the queue and expanded
  std::uint64_t stored = 0;     // distinct states seen
  std::size_t peakBytes = 0;    // largest memory the search's tables held
  bool Solved() const { return outcome == Outcome::Solved; }
};

// Finds a solution with the fewest slides from the puzzle's start state. With the bound the
// search is A*: it takes states in order of moves made plus bound, deepest first among
// equals, and takes a state up again when it is reached by fewer moves, so the first winning
// state taken is optimal. The result depends only on the puzzle and the options.
SolveResult Solve(const Puzzle& puzzle, const SolveOptions& options = {});

// The same search, done a slice at a time: each Run goes on where the last one stopped, and
// the result is the one Solve gives, however the work was cut. Destroying it mid-way is fine.
class Search {
 public:
  Search(const Puzzle& puzzle, const SolveOptions& options = {});
  Search(Search&&) noexcept;
  Search& operator=(Search&&) noexcept;
  ~Search();

  // Searches on until the search ends or the budget is spent; true once it has ended. A state
  // expanded and a bound judged cost a unit each.
  bool Run(WorkBudget& budget);
  bool Done() const;
  // Only once Done().
  const SolveResult& Result() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace levelgen
