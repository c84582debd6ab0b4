// [flow][hints] The hint budget in play: the timer's text and its free hint, time that does not
// count, a full budget, the bonus hint of a tenth level.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "board/GameManager.h"
#include "data/HintsManager.h"
#include "engine/Error.h"
#include "scene/FlowScene.h"

namespace flowtest {
namespace {

using HintBudgetTest = FlowFixture;

// Equals one second because the fixture steps at 1/60 s; the two must change together.
constexpr int kSecond = 60;  // frames

// A save for the test data with every classic level open.
Save SaveWith(int hints, int timer) {
  Save s = NewSave(hints, 20);
  s.hintsTimer = timer;
  return s;
}

// The text is what remains of 600 seconds: a time of 595 leaves 5 and reads (0:05), 540 leaves 60
// and reads (1:00). A count of 10 or more reads (0:00) whatever the time, and so does the idle
// time of -1.
TEST(HintTimerText, CountsDownToTheNextFreeHintAndReadsZeroWhenFull) {
  struct Case {
    int time, count;
    const char* text;
  } cases[] = {{0, 5, "(10:00)"}, {1, 5, "(9:59)"}, {595, 5, "(0:05)"}, {540, 0, "(1:00)"},
               {600, 5, "(0:00)"}, {-1, 9, "(0:00)"}, {0, 10, "(0:00)"},  {0, 12, "(0:00)"}};
  for (const Case& c : cases) EXPECT_EQ(HintsManager::TimerText(c.time, c.count, 10), c.text) << c.time;
}

TEST_F(HintBudgetTest, TenCountedMinutesInALevelGrantAHintAndTheCountStartsAgain) {
  StartGame();
  HintsManager& HM = *flow.HM;
  EXPECT_EQ(HM.currentHintCount, 5);
  EXPECT_EQ(HM.timeToHint, "(10:00)") << "nothing counts in the menus";
  OpenLevel(kClassic, 2);
  // Read after the level has opened, because seconds may already have counted during its start-up;
  // the waiting time below is worked out from it.
  const int start = HM.timeFromStart;
  EXPECT_EQ(HM.timeToHint, HintsManager::TimerText(start, 5, 10));
  StepUntil([&] { return HM.timeToHint == "(0:01)"; }, (600 - start) * kSecond, "one second left");
  EXPECT_EQ(HM.currentHintCount, 5);
  // The last second may need all of its 60 frames, and one more is allowed for rounding of the
  // frame times.
  StepUntil([&] { return HM.currentHintCount == 6; }, kSecond + 1, "the free hint");
  EXPECT_EQ(HM.timeToHint, "(0:00)");
  const Save onDisk = SaveOnDisk();
  EXPECT_EQ(onDisk.numberOfHints, 6);
  EXPECT_EQ(onDisk.hintsTimer, 600) << "written at the moment of the award";
  EXPECT_EQ(flow.UIM->hintsGameText->text, "Hint(6/10)");
  // The zero stays up for the rest of that second. The next counted second then reads (9:59),
  // which is a time of 1, so the count has started again from 0 and (10:00) is not seen in
  // between.
  Step(kSecond - 1);
  EXPECT_EQ(HM.timeToHint, "(0:00)");
  StepUntil([&] { return HM.timeToHint == "(9:59)"; }, 5, "the next counted second");
}

// Starts from a stored time of 100 so that an unchanged timer can be told from one that was reset
// to 0.
TEST_F(HintBudgetTest, TimeInTheMenusAndOnTheResultPanelDoesNotCount) {
  WriteSave(SaveWith(3, 100));
  StartGame();
  HintsManager& HM = *flow.HM;
  Step(10 * kSecond);
  EXPECT_EQ(HM.timeFromStart, 100) << "main menu";
  OpenLevel(kClassic, 2);
  for (const auto& [tile, side] : {std::pair{5, 0}, std::pair{10, 0}, std::pair{10, 0}}) SwipeTile(tile, side);
  AwaitWonPanel();
  // Taken once the panel accepts taps; the ten seconds that follow must leave both this value and
  // the one on disk as they are.
  const int onPanel = HM.timeFromStart;
  EXPECT_GT(onPanel, 100) << "the level's own seconds count";
  Step(10 * kSecond);
  EXPECT_EQ(HM.timeFromStart, onPanel) << "result panel";
  EXPECT_EQ(SaveOnDisk().hintsTimer, onPanel) << "written with the result";
}

// With 10 hints the timer rests at -1, and that value also reaches the save file. Spending one
// hint brings the count to 9 and sets the timer going from there.
TEST_F(HintBudgetTest, AFullBudgetIdlesAtMinusOneAndASpentHintRestartsTheCount) {
  WriteSave(SaveWith(10, 0));
  StartGame();
  HintsManager& HM = *flow.HM;
  OpenLevel(kClassic, 2);
  Step(5 * kSecond);
  EXPECT_EQ(HM.timeToHint, "(0:00)");
  EXPECT_EQ(HM.timeFromStart, -1);
  EXPECT_EQ(SaveOnDisk().hintsTimer, -1);

  Tap(flow.hintButton);
  EXPECT_EQ(SaveOnDisk().numberOfHints, 9);
  // The first counted second brings the timer from -1 to 0: the free hint takes 601 seconds.
  Step(600 * kSecond + 20);
  // 600 counted seconds from -1 end at 599, one short of the award, so the hint must not be there
  // yet; the further second below brings it.
  EXPECT_EQ(HM.currentHintCount, 9);
  Step(kSecond);
  EXPECT_EQ(HM.currentHintCount, 10);
}

// Calls the award directly instead of walking the runner to the pickup. With a full budget the
// hint count stays at 10, yet the collected count still goes from 1 to 2.
TEST_F(HintBudgetTest, TheBonusHintOfLevelTwentyCountsAsCollectedAlsoWithAFullBudget) {
  Save s = SaveWith(10, 0);
  s.classicHintsCollected = 1;
  WriteSave(s);
  StartGame();
  OpenLevel(kClassic, 20);
  EXPECT_TRUE(board.GM->containsHint) << "the pickup lies on the end tile";
  HintsManager& HM = *flow.HM;
  HM.AddHintIfTenthLevel();  // the runner reaches the pickup
  EXPECT_EQ(HM.currentHintCount, 10);
  EXPECT_EQ(SaveOnDisk().classicHintsCollected, 2);
  EXPECT_EQ(SaveOnDisk().numberOfHints, 10);

  // Lowering the count by hand shows the other side of the limit: below 10 the same call does add
  // a hint, 4 to 5, and saves it.
  HM.currentHintCount = 4;
  HM.AddHintIfTenthLevel();
  EXPECT_EQ(HM.currentHintCount, 5);
  EXPECT_EQ(SaveOnDisk().numberOfHints, 5);

  // The modes are 0 to 2, so 3 has to end in the error. ADD_FAILURE reports a call that returns
  // normally, and an exception of another type is not caught here and fails the test as well.
  board.GM->typeOfThisLevel = 3;
  try {
    HM.AddHintIfTenthLevel();
    ADD_FAILURE() << "no error for a level type of 3";
  } catch (const eng::Error& e) {
    EXPECT_STREQ(e.what(), "ERROR when checking type of level in HINTS MANAGER - TYPE OF LEVEL: 3");
  }
}

}  // namespace
}  // namespace flowtest
