// The optimal solver on small hand-made boards whose optimum is known, with and without its bound.
#include "gen/Solver.h"

#include <gtest/gtest.h>

#include "tests/levelgen/Fixture.h"
#include "gen/Curve.h"
#include "gen/Generator.h"

using namespace levelgen;
using Outcome = SolveResult::Outcome;

namespace {

struct Case {
  const char* name;
  Mode mode;
  std::vector<std::string> rows;
  Outcome outcome;
  int moves;
};

const Case kCases[] = {
    {"already joined", Mode::Classic, {"S1 I1 I1 E1", "X0 X0 X0 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"}, Outcome::Solved, 0},
    {"one slide up", Mode::Classic, {"S1 i1 .. E1", "X0 X0 i1 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"}, Outcome::Solved, 1},
    {"a piece climbs a corridor",
     Mode::Classic,
     {"S1 .. I1 E1", "X0 .. X0 X0", "X0 .. X0 X0", "X0 i1 X0 X0"},
     Outcome::Solved,
     3},
    {"a piece goes round a block",
     Mode::Classic,
     {"S1 .. I1 E1", "X0 .. .. X0", "X0 X0 .. X0", "X0 X0 i1 X0"},
     Outcome::Solved,
     4},
    {"the near piece is in the way",
     Mode::Classic,
     {"S1 .. I1 E1", "X0 i0 .. X0", "X0 i1 X0 X0", "X0 X0 X0 X0"},
     Outcome::Solved,
     3},
    {"no piece fits",
     Mode::Classic,
     {"S1 .. I1 E1", "X0 i0 X0 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"},
     Outcome::Unsolvable,
     -1},
    {"the fitting piece is walled in",
     Mode::Classic,
     {"S1 .. I1 E1", "X0 .. X0 X0", "X0 X0 X0 X0", "X0 i1 X0 X0"},
     Outcome::Unsolvable,
     -1},
    {"a fixed piece closes the way",
     Mode::Classic,
     {"S1 .. I0 E1", "X0 i1 X0 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"},
     Outcome::Unsolvable,
     -1},
    // The plain straight would join the path at once, but that path misses a carrot and ends
    // the level; the carrot's piece has to come up through the same cell.
    {"carrots beat the shortcut",
     Mode::Yummy,
     {"S1 .. I1* I1* E1", ".. i1 X0 X0 X0", "X0 i1* X0 X0 X0", "X0 X0 X0 X0 X0", "X0 X0 X0 X0 X0"},
     Outcome::Solved,
     3},
    {"only a path that misses a carrot",
     Mode::Yummy,
     {"S1 .. I1* I1* E1", "X0 i1 X0 X0 X0", "X0 X0 X0 X0 X0", "I0* X0 X0 X0 X0", "X0 X0 X0 X0 X0"},
     Outcome::Unsolvable,
     -1},
    {"moving without waiting",
     Mode::Moving,
     {"S1 i1 .. E1", "X0 X0 i1 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"},
     Outcome::Solved,
     1},
    // The only vertical straight is needed twice: first under the start, then, once the
    // runner has passed it, two cells further on.
    {"a passed piece is used again",
     Mode::Moving,
     {"S2 X0 L0 E1", "i0 .. .. X0", "L3 I1 L2 X0", "X0 X0 X0 X0"},
     Outcome::Solved,
     2},
    // The straight first fills the gap under the start, then moves on to a gap further on:
    // one piece serves two cells, so their distances from it must not both be charged.
    {"a piece fills a gap, then one further on",
     Mode::Moving,
     {"X0 S2 E3 L1", "i0 .. .. ..", "X0 L3 I1 L2", "X0 X0 X0 X0"},
     Outcome::Solved,
     3},
};

// Plays the actions from the start and says whether they win with `moves` slides.
bool Replays(const Puzzle& puzzle, const SolveResult& r) {
  State s = puzzle.Start();
  tiles::WalkBoard board;
  int slides = 0;
  for (const Action& a : r.actions) {
    puzzle.Fill(s, board);
    Action legal[kMaxActions];
    const int count = puzzle.Actions(s, board, legal);
    bool found = false;
    for (int i = 0; i < count; ++i) found = found || (legal[i].cell == a.cell && legal[i].side == a.side);
    if (!found) return false;
    s = puzzle.Apply(s, a, board);
    slides += a.IsWait() ? 0 : 1;
  }
  puzzle.Fill(s, board);
  return slides == r.moves && puzzle.Check(s, board) == Puzzle::Status::Won;
}

}  // namespace

TEST(Solver, FindsTheKnownOptimumWithAndWithoutItsBound) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Puzzle puzzle(fixture::MakeLevel(c.mode, c.rows), Puzzle::GoalOf(c.mode));
    for (bool useBound : {true, false}) {
      SCOPED_TRACE(useBound ? "with bound" : "breadth first");
      SolveOptions options;
      options.useBound = useBound;
      const SolveResult r = Solve(puzzle, options);
      EXPECT_EQ(r.outcome, c.outcome);
      EXPECT_EQ(r.moves, c.moves);
      if (r.Solved()) {
        EXPECT_TRUE(Replays(puzzle, r));
      }
    }
  }
}

TEST(Solver, BoundNeverExceedsTheOptimum) {
  for (const Case& c : kCases) {
    if (c.outcome != Outcome::Solved) continue;
    SCOPED_TRACE(c.name);
    const Puzzle puzzle(fixture::MakeLevel(c.mode, c.rows), Puzzle::GoalOf(c.mode));
    tiles::WalkBoard board;
    puzzle.Fill(puzzle.Start(), board);
    EXPECT_LE(puzzle.Bound(puzzle.Start(), board), c.moves);
  }
}

TEST(Solver, RunnerMustPassThePieceBeforeItMoves) {
  const Level level = fixture::MakeLevel(Mode::Moving, {"S2 X0 L0 E1", "i0 .. .. X0", "L3 I1 L2 X0", "X0 X0 X0 X0"});
  // Without the runner walking ahead the level cannot be solved at all.
  EXPECT_EQ(Solve(Puzzle(level, Goal::AnyPath)).outcome, Outcome::Unsolvable);
  const SolveResult r = Solve(Puzzle(level, Goal::RunnerPath));
  ASSERT_TRUE(r.Solved());
  ASSERT_EQ(r.actions.size(), 4u);
  // Two waits carry the runner off the straight (onto the corner below it), then it slides twice.
  EXPECT_TRUE(r.actions[0].IsWait());
  EXPECT_TRUE(r.actions[1].IsWait());
  EXPECT_EQ(r.actions[2].cell, 4);
  EXPECT_EQ(r.actions[2].side, 1);
}

TEST(Solver, GivesUpAtItsLimitsInsteadOfGuessing) {
  const Puzzle puzzle(fixture::MakeLevel(Mode::Classic, {"S1 .. I1 E1", "X0 .. .. X0", "X0 X0 .. X0", "X0 X0 i1 X0"}),
                      Goal::AnyPath);
  SolveOptions tight;
  tight.maxMoves = 3;
  EXPECT_EQ(Solve(puzzle, tight).outcome, Outcome::NoneWithin);
  SolveOptions small;
  small.useBound = false;
  small.maxNodes = 2;
  EXPECT_EQ(Solve(puzzle, small).outcome, Outcome::GaveUp);
}

TEST(Solver, BoundHoldsAlongOptimalSolutionsOfGeneratedLevels) {
  // Generated levels of every mode, passed pieces included: the bounded search must find the
  // breadth-first optimum, and no state on the way may be bounded above the moves it still needs.
  for (const auto& [mode, number] : std::vector<std::pair<Mode, int>>{{Mode::Classic, 45},
                                                                      {Mode::Classic, 95},
                                                                      {Mode::Yummy, 48},
                                                                      {Mode::Yummy, 90},
                                                                      {Mode::Moving, 70},
                                                                      {Mode::Moving, 126},
                                                                      {Mode::Moving, 142}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + " level " + std::to_string(number));
    const std::optional<GeneratedLevel> g = GenerateLevel(PlanFor(mode, number), 3);
    ASSERT_TRUE(g);
    const Puzzle puzzle(g->level, Puzzle::GoalOf(mode));
    SolveOptions bfs;
    bfs.useBound = false;
    const SolveResult plain = Solve(puzzle, bfs);
    const SolveResult bounded = Solve(puzzle);
    ASSERT_TRUE(plain.Solved());
    EXPECT_EQ(bounded.moves, plain.moves);
    State s = puzzle.Start();
    tiles::WalkBoard board;
    int left = plain.moves;
    for (const Action& a : plain.actions) {
      puzzle.Fill(s, board);
      EXPECT_LE(puzzle.Bound(s, board), left);
      s = puzzle.Apply(s, a, board);
      left -= a.IsWait() ? 0 : 1;
    }
  }
}

// The game searches a slice a frame: cut after every unit of work, a search must end exactly
// as in one run, whatever its outcome, and also when its table grows on the way.
TEST(Solver, ASearchCutIntoSlicesEndsAsInOneRun) {
  std::vector<std::pair<Puzzle, SolveOptions>> searches;
  for (const Case& c : kCases)
    for (bool useBound : {true, false}) {
      SolveOptions options;
      options.useBound = useBound;
      searches.emplace_back(Puzzle(fixture::MakeLevel(c.mode, c.rows), Puzzle::GoalOf(c.mode)), options);
    }
  const Puzzle corridor(fixture::MakeLevel(Mode::Classic, {"S1 .. I1 E1", "X0 .. .. X0", "X0 X0 .. X0", "X0 X0 i1 X0"}),
                        Goal::AnyPath);
  SolveOptions tight, small, plain;
  tight.maxMoves = 3;
  small.useBound = false;
  small.maxNodes = 2;
  plain.useBound = false;
  searches.emplace_back(corridor, tight);
  searches.emplace_back(corridor, small);
  // Breadth first over a generated level: some ten thousand states, the table doubles twice.
  const std::optional<GeneratedLevel> big = GenerateLevel(PlanFor(Mode::Moving, 142), 3);
  ASSERT_TRUE(big);
  searches.emplace_back(Puzzle(big->level, Goal::RunnerPath), plain);

  for (std::size_t i = 0; i < searches.size(); ++i) {
    SCOPED_TRACE("search " + std::to_string(i));
    const auto& [puzzle, options] = searches[i];
    const SolveResult whole = Solve(puzzle, options);
    Search search(puzzle, options);
    std::uint64_t runs = 0;
    for (bool done = false; !done; ++runs) {
      WorkBudget one(1);
      done = search.Run(one);
    }
    const SolveResult& sliced = search.Result();
    EXPECT_EQ(sliced.outcome, whole.outcome);
    EXPECT_EQ(sliced.moves, whole.moves);
    EXPECT_EQ(sliced.expanded, whole.expanded);
    EXPECT_EQ(sliced.stored, whole.stored);
    ASSERT_EQ(sliced.actions.size(), whole.actions.size());
    for (std::size_t a = 0; a < whole.actions.size(); ++a) {
      EXPECT_EQ(sliced.actions[a].cell, whole.actions[a].cell);
      EXPECT_EQ(sliced.actions[a].side, whole.actions[a].side);
    }
    EXPECT_GE(runs, whole.expanded);
  }
}
