// [interrupts][daily] The day's puzzle under a phone player's hands: the back key or the game
// losing focus while the level is being made, and a daily played through a restart, a double
// tap on its hint and the back key, every frame's invariants checked; the save file on disk
// stays byte for byte what it was, and the hint budget and its timer do not move.
#include <fstream>
#include <iterator>
#include <sstream>

#include "PlayFixture.h"
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "data/LevelManager.h"
#include "engine/Button.h"
#include "flow/GameFlowManager.h"
#include "gen/Daily.h"
#include "ui/DailyMenu.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

std::string Listed(const std::vector<std::string>& lines) {
  std::ostringstream s;
  for (const std::string& l : lines) s << "\n  " << l;
  return s.str();
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DailyInterruptTest : public PlayFixture {
 protected:
  void SetUp() override {
    GFM->fixedToday = levelgen::Date{2028, 2, 29};
    StartGame();
  }
  bool DailyInPlay() const { return GM->single && GM->playing && !GM->counts.overlayOn; }
  // The hint's playback shows its first move on the board it started again.
  bool HintShowing() const {
    return GM->enabledHint && GM->playing && !UIM->overlyOverlayingImage->activeInHierarchy();
  }
  bool OpenDaily(int mode) {
    GFM->OpenDaily(mode);
    return StepUntil([&] { return DailyInPlay(); }, 900) && Settle();
  }
  std::filesystem::path SavePath() const { return LevelManager::GetPath("bunny_save.dat"); }
};

// The player calls the preparation off in the frame after the tap, before the level is made:
// the screen goes, nothing opens later, and the entry works again afterwards.
TEST_F(DailyInterruptTest, TheBackKeyOrAFocusLossWhileTheLevelIsMadeOpensNothing) {
  for (const bool key : {true, false}) {
    SCOPED_TRACE(key ? "back key" : "focus lost");
    GFM->OpenDaily(kYummy);
    ASSERT_TRUE(scene.flow.ui.dailyMenu->PreparingShown()) << "the screen shows at once";
    if (key) {
      backend.Back();
    } else {
      backend.Focus(false);
    }
    Step(300);
    EXPECT_FALSE(GFM->PreparingDaily());
    EXPECT_FALSE(scene.flow.ui.dailyMenu->PreparingShown());
    EXPECT_FALSE(UIM->gameUI->activeInHierarchy()) << "no level opened";
    EXPECT_TRUE(UIM->menuObjects[UIManager::kHome]->activeInHierarchy());
    EXPECT_FALSE(UIManager::Shown(UIM->quitScreen)) << "the back key did nothing else";
    if (!key) backend.Focus(true);
    Step(30);
  }
  EXPECT_EQ(CountLogged("Daily preparation called off"), 2);
  ASSERT_TRUE(OpenDaily(kYummy)) << "the entry opens the daily afterwards";
  EXPECT_EQ(GM->typeOfThisLevel, kYummy);
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

TEST_F(DailyInterruptTest, ADailyThroughRestartTwoHintTapsAndTheBackKeyKeepsTheInvariantsAndTheSave) {
  const std::string save = Bytes(SavePath());
  ASSERT_FALSE(save.empty());
  const int hints = scene.flow.HM->currentHintCount, timer = scene.flow.HM->timeFromStart;
  ASSERT_LT(hints, scene.flow.HM->maximumHintCount) << "the hint timer runs in numbered levels";
  ASSERT_TRUE(OpenDaily(kClassic));
  // Two moves of the solution, then the restart: a fresh board.
  const std::vector<std::pair<int, int>> moves = Solution();
  ASSERT_GE(moves.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) ASSERT_TRUE(Swipe(moves[i].first, moves[i].second));
  Tap(UIM->restartGameBtn);
  ASSERT_TRUE(StepUntil([&] { return DailyInPlay(); }, 600) && Settle());
  EXPECT_TRUE(GM->movesHistory.empty());
  // The hint twice in a row: one playback, nothing spent.
  Tap(UIM->hintsGameBtn);
  Tap(UIM->hintsGameBtn, 1);
  ASSERT_TRUE(StepUntil([&] { return HintShowing(); }, 600) && Settle());
  EXPECT_EQ(scene.flow.HM->currentHintCount, hints);
  // The back key during the hint: back to the main menu, not to a selection page.
  ASSERT_TRUE(Swipe(moves[0].first, moves[0].second));
  backend.Back();
  Step(60);
  EXPECT_FALSE(UIM->gameUI->activeInHierarchy());
  EXPECT_TRUE(UIM->menuObjects[UIManager::kHome]->activeInHierarchy());
  // Played again and won along the hint.
  ASSERT_TRUE(OpenDaily(kClassic));
  Tap(UIM->hintsGameBtn);

  ASSERT_TRUE(StepUntil([&] { return HintShowing(); }, 600) && Settle());
  for (const auto& [id, side] : Solution()) ASSERT_TRUE(Swipe(id, side));
  ASSERT_TRUE(StepUntil([&] { return UIManager::Shown(UIM->gameWon); }, 900)) << "the daily is won";
  Step(120);
  EXPECT_EQ(GM->collectedStars, 1) << "won by the hint";
  EXPECT_EQ(GFM->dailyProgress.carrots[kClassic], 1);
  EXPECT_EQ(GFM->dailyProgress.streak, 1);
  EXPECT_EQ(scene.flow.ui.dailyMenu->streakShown(), 1);
  Tap(UIM->home);
  Step(60);
  EXPECT_TRUE(UIM->menuObjects[UIManager::kHome]->activeInHierarchy());
  EXPECT_EQ(Bytes(SavePath()), save) << "the save file is as it was";
  EXPECT_EQ(scene.flow.HM->currentHintCount, hints);
  EXPECT_EQ(scene.flow.HM->timeFromStart, timer) << "a daily earns no time towards a hint";
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

// A moving daily built again after its hint has gone (as the result panel's replay does) reads
// its own record again, countdown included: it has no number to be looked up by.
TEST_F(DailyInterruptTest, AMovingDailyStartsAgainWithItsCountdown) {
  ASSERT_TRUE(OpenDaily(kMoving));
  LoadedLevelManager& LLM = *scene.board.LLM;
  EXPECT_EQ(LLM.timeToStart, 6);
  Tap(UIM->hintsGameBtn);
  ASSERT_TRUE(StepUntil([&] { return HintShowing(); }, 600) && Settle());
  EXPECT_EQ(LLM.timeToStart, 0) << "the hint holds the runner";
  GM->HideHint();
  GFM->Restart();
  ASSERT_TRUE(StepUntil([&] { return DailyInPlay(); }, 600));
  EXPECT_EQ(LLM.timeToStart, 6);
  EXPECT_TRUE(GM->single && GM->thisLevelID == -1);
  EXPECT_EQ(CountLogged("DOESN'T EXIST"), 0);
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

}  // namespace
}  // namespace playtest
