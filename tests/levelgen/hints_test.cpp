// Solutions written as hint steps, and hints replayed on their level by the move rules.
#include "gen/Hints.h"

#include <gtest/gtest.h>

#include "tests/levelgen/Fixture.h"

using namespace levelgen;

namespace {

// The straight under the start is needed again two cells on, once the runner has passed it.
const std::vector<std::string> kPassed = {"S2 X0 L0 E1", "i0 .. .. X0", "L3 I1 L2 X0", "X0 X0 X0 X0"};
// One slide up joins the path; the straight in tile 6 moves up into cell 2.
const std::vector<std::string> kOneUp = {"S1 i1 .. E1", "X0 X0 i1 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"};

Action Slide(int cell, int side) { return Action{static_cast<std::int8_t>(cell), static_cast<std::int8_t>(side)}; }

}  // namespace

TEST(Hints, SlidesNameTheirTileAndWaitsAreMerged) {
  const Level level = fixture::MakeLevel(Mode::Moving, kPassed);
  // Tile 4 slides right twice: the second slide starts from cell 5 but still names tile 4.
  const Hint hint = HintFromActions(level, {Action{}, Action{}, Slide(4, 1), Slide(5, 1)});
  EXPECT_EQ(hint.mode, Mode::Moving);
  EXPECT_EQ(hint.steps, (std::vector<HintStep>{{kWaitId, 2}, {4, 1}, {4, 1}}));
  EXPECT_EQ(WriteHintLine(hint), "2422041041");
}

TEST(Hints, LongWaitsAreSplitIntoSingleDigitSteps) {
  // A runner on a long straight row: twelve waits in a row.
  Level level = fixture::MakeLevel(
      Mode::Moving, {"S1 I1 I1 I1 L1", "L0 I1 I1 I1 L2", "L3 I1 I1 I1 L1", "L0 I1 I1 .. ..", "E0 X0 X0 i1 X0"});
  const std::vector<Action> waits(12, Action{});
  const Hint hint = HintFromActions(level, waits);
  EXPECT_EQ(hint.steps, (std::vector<HintStep>{{kWaitId, 9}, {kWaitId, 3}}));
}

TEST(Hints, ReplayWinsWithTheRightCount) {
  const Level oneUp = fixture::MakeLevel(Mode::Classic, kOneUp);
  const Replay r = ReplayHint(oneUp, {Mode::Classic, {{6, 0}}});
  EXPECT_TRUE(r.valid) << r.error;
  EXPECT_TRUE(r.won);
  EXPECT_EQ(r.slides, 1);
  EXPECT_FALSE(r.completedEarly);

  const Level passed = fixture::MakeLevel(Mode::Moving, kPassed);
  const Replay m = ReplayHint(passed, {Mode::Moving, {{kWaitId, 2}, {4, 1}, {4, 1}}});
  EXPECT_TRUE(m.valid) << m.error;
  EXPECT_TRUE(m.won);
  EXPECT_EQ(m.slides, 2);

  // Sliding the straight away and back completes the path before the last step.
  const Replay early = ReplayHint(oneUp, {Mode::Classic, {{6, 0}, {6, 2}, {6, 0}}});
  EXPECT_TRUE(early.won);
  EXPECT_TRUE(early.completedEarly);
}

TEST(Hints, ReplayCountsCarrotsOnTheFinalPath) {
  const Level level = fixture::MakeLevel(
      Mode::Yummy, {"S1 .. I1* I1* E1", ".. i1 X0 X0 X0", "X0 i1* X0 X0 X0", "X0 X0 X0 X0 X0", "X0 X0 X0 X0 X0"});
  const Replay shortcut = ReplayHint(level, {Mode::Yummy, {{6, 0}}});
  EXPECT_TRUE(shortcut.won);
  EXPECT_EQ(shortcut.carrots, 2);
  const Replay all = ReplayHint(level, {Mode::Yummy, {{6, 3}, {11, 0}, {11, 0}}});
  EXPECT_TRUE(all.won);
  EXPECT_EQ(all.carrots, 3);
}

TEST(Hints, ReplayRefusesStepsTheGameCannotPlay) {
  const struct {
    const char* name;
    Mode mode;  // of the level; the hint is for the same mode unless it says otherwise
    std::vector<std::string> rows;
    std::vector<HintStep> steps;
    const char* error;
    Mode hintMode;
  } cases[] = {
      {"another mode", Mode::Yummy, kOneUp, {{6, 0}}, "the hint is for another mode", Mode::Classic},
      {"no such tile", Mode::Classic, kOneUp, {{2, 0}}, "step 0: tile 2 cannot slide toward side 0", Mode::Classic},
      {"fixed tile", Mode::Classic, kOneUp, {{5, 0}}, "step 0: tile 5 cannot slide toward side 0", Mode::Classic},
      {"start tile", Mode::Classic, kOneUp, {{0, 2}}, "step 0: tile 0 cannot slide toward side 2", Mode::Classic},
      {"into a taken cell",
       Mode::Classic,
       kOneUp,
       {{1, 0}},
       "step 0: tile 1 cannot slide toward side 0",
       Mode::Classic},
      {"off the board", Mode::Classic, kOneUp, {{1, 3}}, "step 0: tile 1 cannot slide toward side 3", Mode::Classic},
      {"wait in a classic level",
       Mode::Classic,
       kOneUp,
       {{kWaitId, 1}, {6, 0}},
       "step 0: a wait outside a moving level",
       Mode::Classic},
      {"tile under the runner",
       Mode::Moving,
       kPassed,
       {{kWaitId, 1}, {4, 1}},
       "step 1: tile 4 cannot slide toward side 1",
       Mode::Moving},
      {"runner walks off its path",
       Mode::Moving,
       kPassed,
       {{kWaitId, 5}},
       "step 0: the runner has no tile to walk onto",
       Mode::Moving},
      {"level solved before any move",
       Mode::Classic,
       {"S1 I1 I1 E1", "X0 X0 X0 X0", "X0 X0 X0 X0", ".. i1 X0 X0"},
       {{13, 0}},
       "the level is solved before any move",
       Mode::Classic},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Replay r = ReplayHint(fixture::MakeLevel(c.mode, c.rows), {c.hintMode, c.steps});
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(r.error, c.error);
  }
  // A runner may not be walked onto the end tile: a path to it has already won.
  const Level level = fixture::MakeLevel(Mode::Moving, {"S1 I1 .. E1", "X0 X0 i1 X0", "X0 X0 X0 X0", "X0 X0 X0 X0"});
  const Replay r = ReplayHint(level, {Mode::Moving, {{6, 0}, {kWaitId, 3}}});
  EXPECT_EQ(r.error, "step 1: the runner would walk onto the end tile");
}
