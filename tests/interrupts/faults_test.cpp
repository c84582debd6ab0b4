// [interrupts] What a phone player does that calm play never does — a second finger, a tap in
// the middle of a slide, the back key during a drag, a hint in a countdown — each played
// through the whole game on the headless backend, with every frame's invariants checked.
#include <sstream>

#include "PlayFixture.h"
#include "board/GameManager.h"
#include "board/SwipeManager.h"
#include "board/Tiles.h"
#include "data/HintsManager.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/TextMesh.h"
#include "flow/GameFlowManager.h"
#include "runner/Bunny.h"
#include "sound/AudioManager.h"
#include "ui/HoldButton.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

constexpr eng::Vec2 kSideSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

std::string Listed(const std::vector<std::string>& lines) {
  std::ostringstream s;
  for (const std::string& l : lines) s << "\n  " << l;
  return s.str();
}

class InterruptTest : public PlayFixture {
 protected:
  void SetUp() override {
    StartGame();
    ASSERT_TRUE(OpenLevel(kClassic, 2));
  }
  // Every move of the stored solution but the last; returns the last.
  std::pair<int, int> PlayAllButLast() {
    const std::vector<std::pair<int, int>> moves = Solution();
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) EXPECT_TRUE(Swipe(moves[i].first, moves[i].second));
    return moves.back();
  }
  bool FootstepsPlaying() const {
    const AudioManager& AM = *scene.flow.AM;
    return AM.bunnySoundSource && AM.bunnySoundSource->IsPlaying();
  }
};

// The restart button's tap lands on each frame of the last swipe and its slide in turn.
TEST_F(InterruptTest, RestartDuringTheWinningSlideShowsNoResultOverTheFreshBoard) {
  const int level = GM->thisLevelID + 1;
  for (int tapAt = 0; tapAt < 16; ++tapAt) {
    ASSERT_TRUE(OpenLevel(kClassic, level));
    const auto [id, side] = PlayAllButLast();
    const eng::Vec2 from = GM->FindGameObjectFromID(id)->position().xy();
    const eng::Vec2 d = kSideSteps[side];
    for (int frame = 0; frame < 16; ++frame) {
      if (frame == 0) Down(from);
      if (frame >= 1 && frame <= 3) MoveTo(from + d * (frame == 1 ? 0.2f : frame == 2 ? 0.45f : 0.9f));
      if (frame == 4) Up(from + d * 0.9f);
      if (frame == tapAt) Down(Centre(UIM->restartGameBtn), 1);
      if (frame == tapAt + 1) Up(Centre(UIM->restartGameBtn), 1);
      Step();
    }
    Step(600);
    // Either the restart came first (a fresh board, nothing won) or the win did (the tap fell
    // on the blocker of the won sequence): never a bit of both.
    const bool restarted = GM->playing && GM->movesHistory.empty() && !UIM->ResultPanelUp();
    const bool won = !GM->playing && UIManager::Shown(UIM->gameWon) && GM->movesHistory.size() == Solution().size();
    EXPECT_TRUE(restarted || won) << "restart tapped at frame " << tapAt << ": playing " << GM->playing << ", "
                                  << GM->movesHistory.size() << " moves, panel up " << UIM->ResultPanelUp();
  }
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

TEST_F(InterruptTest, TheTapOnResumeMovesNothingAndASwipeWhilePausedIsNoMove) {
  Tap(scene.flow.pauseButton);
  Step(60);
  ASSERT_TRUE(UIManager::Shown(UIM->pauseGame));
  for (const auto& [id, side] : Solution()) {
    Swipe(id, side);  // on the pause panel: nothing of it reaches the board
  }
  Tap(scene.flow.resumeButton);
  Step(120);
  EXPECT_TRUE(GM->movesHistory.empty());
  EXPECT_FALSE(GM->TileSliding());
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

// The board stays whole when a button is tapped by a second finger while the first drags.
TEST_F(InterruptTest, RestartHintOrUndoDuringADragLeaveTheBoardWhole) {
  const int level = LevelWithMoves(kClassic, 2);
  ASSERT_TRUE(OpenLevel(kClassic, level));
  const std::vector<std::pair<int, int>> moves = Solution();
  ASSERT_GE(moves.size(), 2u);
  for (const char* action : {"undo", "restart", "hint"}) {
    ASSERT_TRUE(OpenLevel(kClassic, level));
    ASSERT_TRUE(Swipe(moves[0].first, moves[0].second));
    const eng::Vec2 finger = HoldDrag(moves[1].first, moves[1].second);
    const std::string a = action;
    Tap(a == "undo" ? UIM->stepBackBtn : a == "restart" ? UIM->restartGameBtn : UIM->hintsGameBtn, 1);
    MoveTo(finger + eng::Vec2{0.5f, 0.5f});
    Step();
    Up(finger + eng::Vec2{0.5f, 0.5f});
    Step(200);
    Settle();
    EXPECT_EQ(GM->movesHistory.size(), 0u) << action;
    GM->HideHint();
    GFM->ShowLevelsMenu();
    Step(60);
  }
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

// A pause (by a second finger) or the game losing focus while a tile is held: the tile is back
// in its cell at once, and neither the rest of the drag nor the resume moves anything.
TEST_F(InterruptTest, PauseOrFocusLossDuringADragPutsTheTileBack) {
  const auto [id, side] = Solution().front();
  for (const bool pause : {true, false}) {
    const Tiles* tile = GM->FindGameObjectFromID(id);
    const eng::Vec3 before = tile->localPosition;
    const eng::Vec2 finger = HoldDrag(id, side);
    ASSERT_NE(tile->localPosition, before) << "the tile follows the finger";
    if (pause) {
      Tap(scene.flow.pauseButton, 1);
    } else {
      backend.Focus(false);
      Step();
    }
    EXPECT_EQ(tile->localPosition, before) << (pause ? "pause" : "focus");
    MoveTo(finger + kSideSteps[side]);
    Step();
    Up(finger + kSideSteps[side]);
    Step(30);
    if (pause) {
      Tap(scene.flow.resumeButton);
    } else {
      backend.Focus(true);
    }
    Step(60);
    EXPECT_TRUE(GM->movesHistory.empty()) << (pause ? "pause" : "focus");
    EXPECT_EQ(tile->localPosition, before);
  }
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

// The back key, or the back button under a second finger.
TEST_F(InterruptTest, LeavingDuringADragEndsItWithoutAnotherMoveOrSound) {
  const int level = GM->thisLevelID + 1;
  for (const bool key : {true, false}) {
    ASSERT_TRUE(OpenLevel(kClassic, level));
    const auto [id, side] = Solution().front();
    const eng::Vec2 finger = HoldDrag(id, side);
    if (key) {
      backend.Back();
      Step();
    } else {
      Tap(scene.flow.backButton, 1);
    }
    ASSERT_FALSE(UIM->gameUI->activeInHierarchy()) << (key ? "key" : "button");
    MoveTo(finger + eng::Vec2{1, 1});
    Step();
    Up(finger + eng::Vec2{1, 1});
    Step(60);
  }
  EXPECT_EQ(CountLogged("couldn't be started"), 0);
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

TEST_F(InterruptTest, HintThenFasterDuringACountdownLeaveTheNextCountdownWhole) {
  ASSERT_TRUE(OpenLevel(kMoving, 2));
  Bunny& bunny = *scene.runner.bunny;
  Step(60);
  ASSERT_TRUE(bunny.runningCor) << "the countdown runs";
  Tap(UIM->hintsGameBtn);
  // The hint's playback shows its first move, and the board takes touches again.
  const auto shown = [&] { return GM->hand->activeSelf() && !UIM->overlyOverlayingImage->activeInHierarchy(); };
  ASSERT_TRUE(StepUntil(shown, 600));
  Down(Centre(scene.flow.ui.faster->area));
  Step();
  ASSERT_TRUE(scene.flow.ui.faster->held());
  Up(Centre(scene.flow.ui.faster->area));
  Step();
  GM->HideHint();
  GFM->ShowLevelsMenu();
  Step(60);
  ASSERT_TRUE(OpenLevel(kMoving, 3));
  Step(120);
  EXPECT_FALSE(bunny.moving) << "two seconds into a six-second countdown";
  EXPECT_TRUE(bunny.runningCor);
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

TEST_F(InterruptTest, LeavingDuringAMovingHintsWaitHidesItsSelectorAndFootsteps) {
  ASSERT_TRUE(OpenLevel(kMoving, MovingLevelWithWait()));
  Tap(UIM->hintsGameBtn);
  // The player makes the moves the hint shows until it waits for the runner.
  const auto waiting = [&] { return GM->enabledHint && GM->movingMove.IsWait() && scene.runner.bunny->moving; };
  for (int frame = 0; frame < 3000 && !waiting(); ++frame) {
    if (GM->enabledHint && GM->hand->activeSelf() && !GM->movingMove.IsWait())
      Swipe(GM->movingMove.id, GM->movingMove.move);
    Step();
  }
  ASSERT_TRUE(waiting()) << "the hint waits for the runner";
  Tap(scene.flow.backButton);
  ASSERT_FALSE(UIM->gameUI->activeInHierarchy());
  Step(120);
  EXPECT_FALSE(GM->selector->activeSelf());
  EXPECT_FALSE(FootstepsPlaying());
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

TEST_F(InterruptTest, FootstepsStopWhenTheLevelIsLeftMidWalk) {
  ASSERT_TRUE(OpenLevel(kMoving, 2));
  ASSERT_TRUE(StepUntil([&] { return scene.runner.bunny->moving && FootstepsPlaying(); }, 600)) << "the countdown ends";
  backend.Back();
  Step(30);
  EXPECT_FALSE(UIM->gameUI->activeInHierarchy());
  EXPECT_FALSE(FootstepsPlaying());
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

}  // namespace
}  // namespace playtest
