// [replay] Every shipped level of every mode played from its stored solution through the real
// game: the shipped files parsed at start-up, each level opened as the menus open it, its
// moves made as real swipes, alone (moving levels with the countdown and the runner walking) or
// under the game's hint playback, up to the won panel with three carrots and the save holding it.
#include <sstream>

#include "ReplayFixture.h"
#include "board/GameManager.h"

namespace replaytest {
namespace {

enum class Play { Swipes, Hint };

struct ReplayCase {
  const char* name;
  int mode;
  Play play;
};

const ReplayCase kCases[] = {
    {"classic_swipes", 0, Play::Swipes}, {"yummy_swipes", 1, Play::Swipes}, {"moving_swipes", 2, Play::Swipes},
    {"classic_hint", 0, Play::Hint},     {"yummy_hint", 1, Play::Hint},     {"moving_hint", 2, Play::Hint},
};

// The shipped set: the selection pages have room for 240 levels per mode, and all are made.
constexpr int kLevelsPerMode = 240;

class ReplayTest : public ReplayFixture, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayTest, EveryLevelIsWonWithThreeCarrots) {
  const ReplayCase& c = GetParam();
  StartGame();
  ASSERT_EQ(LevelCount(c.mode), kLevelsPerMode);
  ASSERT_EQ(HintCount(c.mode), kLevelsPerMode) << "one stored solution per level";

  std::ostringstream faults;
  int faulty = 0;
  for (int number = 1; number <= kLevelsPerMode; ++number) {
    const LevelUnderTest level = Describe(c.mode, number);
    std::string fault = number == 1 ? OpenFirstLevel(c.mode) : OpenNextLevel();
    if (fault.empty()) fault = c.play == Play::Swipes ? PlaySwipes(level) : PlayHint(level);
    if (fault.empty()) continue;
    ++faulty;
    faults << "\n  " << ModeName(c.mode) << " level " << number << ": " << fault;
    board.GM->HideHint();  // a hint left waiting must not play on into the next level
  }
  EXPECT_EQ(faulty, 0) << faults.str();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ReplayTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace replaytest
