// The timing model of moving levels: a player at a human pace against the walking runner.
#include "gen/Timing.h"

#include <gtest/gtest.h>

#include "tests/levelgen/Fixture.h"

using namespace levelgen;

namespace {

// A long corridor: the start is far from the gap, which one straight below closes.
const std::vector<std::string> kFarGap = {"S2 X0 X0 X0 X0", "I0 X0 X0 X0 X0", "L3 I1 I1 .. L1", "X0 X0 X0 i1 I0",
                                          "X0 X0 X0 .. E2"};
// The gap is the first tile after the start: the player has the countdown and one tile.
const std::vector<std::string> kNearGap = {"S1 .. I1 I1 E1", "X0 .. X0 X0 X0", "X0 .. X0 X0 X0", "X0 .. X0 X0 X0",
                                           "X0 i1 X0 X0 X0"};
const Hint kNearHint{Mode::Moving, {{21, 0}, {21, 0}, {21, 0}, {21, 0}}};
const std::vector<std::string> kPassed = {"S2 X0 L0 E1", "i0 .. .. X0", "L3 I1 L2 X0", "X0 X0 X0 X0"};
const Hint kPassedHint{Mode::Moving, {{kWaitId, 2}, {4, 1}, {4, 1}}};

TimingModel Player(int perMove) {
  TimingModel m;
  m.perMove = perMove;
  return m;
}

}  // namespace

TEST(Timing, APlayerAtHumanPaceWinsOrLosesByTheClock) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    Hint hint;
    TimingModel model;
    bool won;
    const char* why;
  } cases[] = {
      {"one slide long before the runner comes", kFarGap, {Mode::Moving, {{18, 0}}}, {}, true, ""},
      {"four slides within the countdown and a tile", kNearGap, kNearHint, {}, true, ""},
      {"a slower player is too late", kNearGap, kNearHint, Player(20), false,
       "the runner ran out of path after 0 tiles"},
      {"a shorter countdown is too late", kNearGap, kNearHint,
       [] {
         TimingModel m;
         m.countdown = 30;
         return m;
       }(),
       false, "the runner ran out of path after 0 tiles"},
      {"the passed piece moves once the runner is past it", kPassed, kPassedHint, {}, true, ""},
      {"a slow player brings the passed piece too late", kPassed, kPassedHint, Player(25), false,
       "the runner ran out of path after 4 tiles"},
      {"a hint that never joins the path",
       kFarGap,
       {Mode::Moving, {{18, 2}}},
       {},
       false,
       "the runner ran out of path after 4 tiles"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TimedPlay play = PlayInTime(fixture::MakeLevel(Mode::Moving, c.rows), c.hint, c.model);
    EXPECT_EQ(play.won, c.won);
    EXPECT_EQ(play.why, c.why);
  }
}

TEST(Timing, ThePassedPieceWaitsForTheRunner) {
  // The runner leaves the straight at 6 s + 2 tiles; the two slides follow at the player's pace.
  const TimedPlay play = PlayInTime(fixture::MakeLevel(Mode::Moving, kPassed), kPassedHint);
  ASSERT_TRUE(play.won);
  EXPECT_GE(play.finishTime, 60 + 2 * 20 + 2 * 10);
  EXPECT_LE(play.finishTime, 60 + 2 * 20 + 2 * 10 + 2);
}
