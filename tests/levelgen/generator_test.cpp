// The generator: the same seed gives the same level, and what it makes meets its plan.
#include "gen/Generator.h"

#include <gtest/gtest.h>

#include "tests/levelgen/Fixture.h"
#include "gen/Curve.h"
#include "gen/Timing.h"

using namespace levelgen;

namespace {

// A wait at the end of a hint does not count: slide then wait gives false, wait then slide gives
// true. Consecutive waits need no special care, since the flag stays set until a slide is met.
bool WaitsBeforeASlide(const Hint& hint) {
  bool waited = false;
  for (const HintStep& s : hint.steps) {
    if (s.id == kWaitId)
      waited = true;
    else if (waited)
      return true;
  }
  return false;
}

}  // namespace

TEST(Generator, TheSameSeedGivesTheSameLevel) {
  // One plan serves all three calls, so the seed is the sole difference: 7 twice must agree in
  // level and hint, and 8 must part from them.
  const LevelPlan plan = PlanFor(Mode::Classic, 57);
  const std::optional<GeneratedLevel> a = GenerateLevel(plan, 7), b = GenerateLevel(plan, 7),
                                      c = GenerateLevel(plan, 8);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->level, b->level);
  EXPECT_EQ(a->hint, b->hint);
  EXPECT_NE(a->level, c->level);
}

// Made a few units of work at a time, as the game makes the day's level, every plan's
// features (a tempting shortcut, a passed piece, the timing run) judged across the cuts.
TEST(Generator, ALevelMadeInSlicesIsTheLevelOfOneCall) {
  // One plan from each mode, since each mode has its own feature that could be disturbed when the
  // work is cut.
  for (const LevelPlan& plan : {PlanFor(Mode::Classic, 150), PlanFor(Mode::Yummy, 60), PlanFor(Mode::Moving, 122)}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(plan.mode)) + " level " + std::to_string(plan.number));
    const std::optional<GeneratedLevel> whole = GenerateLevel(plan, 11);
    LevelMaker maker(plan, 11);
    for (bool done = false; !done;) {
      // Each pass gets a fresh budget of 7, while the maker outside the loop carries its progress
      // from pass to pass. The loop ends when Run returns true, and the result is read after that.
      WorkBudget few(7);
      done = maker.Run(few);
    }
    const std::optional<GeneratedLevel>& sliced = maker.Result();
    ASSERT_TRUE(whole && sliced);
    EXPECT_EQ(sliced->level, whole->level);
    EXPECT_EQ(sliced->hint, whole->hint);
    // The attempt count and the figures below are compared as well as the level, so a cut that
    // changed the search on the way would show even if the same level came out.
    EXPECT_EQ(sliced->attempts, whole->attempts);
    EXPECT_EQ(sliced->shortcut, whole->shortcut);
    EXPECT_EQ(sliced->needsRunner, whole->needsRunner);
    EXPECT_EQ(sliced->slack, whole->slack);
  }
}

TEST(Generator, LevelsMeetTheirPlans) {
  for (const LevelPlan& plan : {PlanFor(Mode::Classic, 1), PlanFor(Mode::Classic, 150), PlanFor(Mode::Yummy, 3),
                                PlanFor(Mode::Yummy, 60), PlanFor(Mode::Moving, 40), PlanFor(Mode::Moving, 122)}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(plan.mode)) + " level " + std::to_string(plan.number));
    const std::optional<GeneratedLevel> g = GenerateLevel(plan, 11);
    ASSERT_TRUE(g);
    const Level& level = g->level;
    EXPECT_EQ(level.size, plan.size);
    const Replay replay = ReplayHint(level, g->hint);
    // An assertion, because the win, slide and carrot counts below mean something for a valid
    // replay alone.
    ASSERT_TRUE(replay.valid) << replay.error;
    EXPECT_TRUE(replay.won);
    EXPECT_FALSE(replay.completedEarly);
    // The replay counts slides and leaves out waits, so the optimum of a moving level is its
    // number of slides, however long the runner is waited for.
    EXPECT_EQ(replay.slides, g->optimum);
    // The target may be missed by two either way: a target of 10 accepts an optimum from 8 to 12.
    EXPECT_LE(std::abs(g->optimum - plan.targetMoves), 2);
    if (plan.mode == Mode::Yummy) {
      // The equality works both ways, so a plan that is not tempting must have no shorter path. A
      // negative shortcut is ruled out first, as it would otherwise pass for one below the
      // optimum.
      EXPECT_EQ(replay.carrots, 3);
      // A tempting level has a shorter path that misses a carrot.
      EXPECT_EQ(plan.tempting, g->shortcut >= 0 && g->shortcut < g->optimum);
    } else {
      EXPECT_EQ(level.movesForThreeMrkvas, g->optimum);
      // Two carrots allow three slides more than the best solution: an optimum of 5 gives the
      // bounds 5 and 8.
      EXPECT_EQ(level.movesForTwoMrkvas, g->optimum + 3);
    }
    EXPECT_EQ(level.timeToStart, plan.mode == Mode::Moving ? 6 : 0);
    if (plan.mode == Mode::Moving) {
      // Checked in both directions too: a level whose plan has no passed piece must neither need
      // the runner nor wait before a slide.
      EXPECT_EQ(g->needsRunner, plan.passedPiece);
      EXPECT_EQ(WaitsBeforeASlide(g->hint), plan.passedPiece);
      EXPECT_TRUE(PlayInTime(level, g->hint).won);
    }
  }
}

TEST(Generator, LayoutKeyIgnoresOnlyWhereTheFreeCellsAre) {
  // Leaving out the free cell, the first row of both this level and the next reads S1 i1 E1, so
  // their keys agree. The other two keep the free cell in place and change one property of the
  // straight: its rotation from 1 to 0, or movable to fixed.
  const Level a = fixture::MakeLevel(Mode::Classic, {"S1 .. i1 E1", "X0 X0 i1 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"});
  const Level shifted = fixture::MakeLevel(Mode::Classic, {"S1 i1 .. E1", "X0 X0 i1 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"});
  const Level turned = fixture::MakeLevel(Mode::Classic, {"S1 .. i0 E1", "X0 X0 i1 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"});
  const Level fixed = fixture::MakeLevel(Mode::Classic, {"S1 .. I1 E1", "X0 X0 i1 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"});
  EXPECT_EQ(LayoutKey(a), LayoutKey(shifted));
  EXPECT_NE(LayoutKey(a), LayoutKey(turned));
  EXPECT_NE(LayoutKey(a), LayoutKey(fixed));
}
