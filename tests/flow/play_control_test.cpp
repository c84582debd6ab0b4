// [flow][play] Level play control through taps, swipes and the back key: the back key's five
// cases, pausing, hints bought and free, the next level, quitting.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "scene/FlowScene.h"

namespace flowtest {
namespace {

// Adds one shared opening to the fixture: a running level whose hint has been paid for, which
// leaves 2 of the 3 hints.
class PlayControlTest : public FlowFixture {
 protected:
  // A level of a mode with every level open and 3 hints, its hint bought with the button and
  // playing its first step.
  void BuyHintOn(int mode, int number) {
    // NewSave opens classic entries only, so the moving ones are opened here by hand before the
    // save is written. The write must come before StartGame, which loads it.
    Save s = NewSave(3, 20);
    s.nextMovingLevel = 3;
    for (OneSaveLevel& e : s.movingLevelsSave) e.locked = 0;
    WriteSave(s);
    StartGame();
    OpenLevel(mode, number);
    Tap(flow.hintButton);
    GameManager& GM = *board.GM;
    // Both conditions are needed, as the hint is already enabled some frames before the hand
    // appears.
    StepUntil([&] { return GM.enabledHint && GM.hand->activeSelf(); }, 300, "the hint playing");
  }
};

// At 60 frames a second the slide takes 30 frames, which leaves 10 to spare.
constexpr int kPanelFrames = 40;  // a panel's 0.5 s slide, and a little more

TEST_F(PlayControlTest, BackKeyOnTheMenusTogglesTheQuitPanelAndLeavesOtherPagesForTheMainMenu) {
  StartGame();
  UIManager& UIM = *flow.UIM;
  Back();
  Step(kPanelFrames);
  EXPECT_TRUE(UIManager::Shown(UIM.quitScreen)) << "case 5: main menu, quit panel hidden";
  Back();
  Step(kPanelFrames);
  // 25 is the height at which the hidden quit panel rests, so an exact match means that it has
  // slid all the way back.
  EXPECT_EQ(UIM.quitScreen->localPosition.y, 25.0f) << "case 4: quit panel shown";

  UIM.ShowMenu(4);
  Back();
  EXPECT_TRUE(UIM.menuObjects[0]->activeSelf()) << "case 3: settings";
  EXPECT_FALSE(UIM.menuObjects[4]->activeSelf());
  // A quit panel opened by the same press would need time to slide in, so the check waits as long
  // as a slide takes before it looks for the resting height.
  Step(kPanelFrames);
  EXPECT_EQ(UIM.quitScreen->localPosition.y, 25.0f) << "only one case per press";
}

// Goes through the cases in order of precedence: a raised overlay swallows the key, a pause is
// ended without leaving the level, and only a press with neither of them leads to the selection
// page.
TEST_F(PlayControlTest, BackKeyInALevelResumesAPauseLeavesTheLevelAndIsIgnoredUnderTheOverlay) {
  WriteSave(NewSave(3, 20));
  StartGame();
  OpenLevel(kClassic, 2);
  UIManager& UIM = *flow.UIM;

  UIM.EnableDisablingOverlay(true);
  Back();
  EXPECT_TRUE(UIM.gameUI->activeSelf()) << "nothing happens while the overlay is up";
  UIM.EnableDisablingOverlay(false);

  Tap(flow.pauseButton);
  Step(kPanelFrames);
  EXPECT_EQ(engine.time.timeScale, 0.0f);
  EXPECT_TRUE(UIManager::Shown(UIM.pauseGame));
  Back();
  // The time scale is back at 1 within the frame of the key press, while the panel still needs its
  // slide, so the panel is checked later.
  EXPECT_EQ(engine.time.timeScale, 1.0f) << "case 1: paused";
  Step(kPanelFrames);
  EXPECT_FALSE(UIManager::Shown(UIM.pauseGame));
  EXPECT_TRUE(UIM.gameUI->activeSelf());

  Back();
  EXPECT_FALSE(UIM.gameUI->activeSelf()) << "case 2: in a level";
  EXPECT_TRUE(UIM.menuObjects[1]->activeSelf()) << "the classic selection page";
  EXPECT_FALSE(board.GM->playing);
}

// 120 frames add two seconds and 600 paused frames add none. After resuming, 61 frames add the
// third: a full second and one frame to spare for rounding.
TEST_F(PlayControlTest, PausingStopsTheHintTimerAndResumingContinuesIt) {
  WriteSave(NewSave(3, 20));
  StartGame();
  OpenLevel(kClassic, 2);
  HintsManager& HM = *flow.HM;
  const int before = HM.timeFromStart;
  Step(120);
  EXPECT_EQ(HM.timeFromStart, before + 2);
  flow.GFM->PauseGame(true);
  Step(600);
  EXPECT_EQ(HM.timeFromStart, before + 2);
  flow.GFM->PauseGame(false);
  Step(61);
  EXPECT_EQ(HM.timeFromStart, before + 3);
}

// Starts with no hints at all, so a hint that was charged for could not play; the count must still
// be 0 in memory and on disk at the end.
TEST_F(PlayControlTest, TheFreeHintOfAModesFirstLevelCostsNothingAndWinsWithItsThreeMoves) {
  WriteSave(NewSave(0, 20));
  StartGame();
  OpenLevel(kClassic, 1);
  GameManager& GM = *board.GM;
  EXPECT_TRUE(GM.enabledHint) << "the first level's hint starts by itself";
  EXPECT_EQ(board.LLM->timeToStart, 0) << "no countdown during a hint";
  EXPECT_FALSE(runner.bunny->runningCor);
  EXPECT_EQ(flow.HM->currentHintCount, 0);
  EXPECT_EQ(SaveOnDisk().numberOfHints, 0);

  StepUntil([&] { return GM.hand->activeSelf(); }, 30, "the hand showing the first move");
  // Tile 5 lies at (2.05, 3.7) and goes up: the selector marks the cell above, the hand glides
  // up from a third of a cell right of and half a cell below the tile's origin.
  EXPECT_NEAR(GM.selector->localPosition.x, 2.05f, 1e-5f);
  // Rows lie 1.85 apart, so the cell above is at 3.7 + 1.85 = 5.55. The hand starts half a cell
  // below the tile, at 3.7 - 0.925 = 2.775, and a third of a 2.05 wide cell to the right, at
  // 2.7333.
  EXPECT_NEAR(GM.selector->localPosition.y, 5.55f, 1e-5f);
  // Checks 40 frames in a row, so the whole glide is covered: the hand keeps its column and stays
  // within one cell height above its starting point.
  for (int frame = 0; frame < 40; ++frame, Step()) {
    EXPECT_NEAR(GM.hand->localPosition.x, 2.7333333f, 1e-5f);
    EXPECT_GE(GM.hand->localPosition.y, 2.775f - 1e-5f);
    EXPECT_LE(GM.hand->localPosition.y, 2.775f + 1.85f);
  }
  for (const auto& [tile, side] : {std::pair{5, 0}, std::pair{10, 0}, std::pair{10, 0}}) {
    // The hand is away while a move is carried out. Waiting for its return makes sure that GM.move
    // already names the next tile when it is compared.
    StepUntil([&] { return GM.hand->activeSelf(); }, 30, "the hand showing the next move");
    EXPECT_EQ(GM.move.id, tile);
    SwipeTile(tile, side);
  }
  StepUntil([&] { return GM.counts.levelsWon == 1; }, 30, "the win");
  EXPECT_FALSE(GM.enabledHint);
  EXPECT_FALSE(GM.hand->activeSelf());
  AwaitWonPanel();
  EXPECT_FALSE(GM.selector->activeSelf());
  // The entry holds carrots, moves and lock in that order.
  EXPECT_EQ(SaveOnDisk().classicLevelsSave[0], (OneSaveLevel{3, 3, 0})) << "three moves, three carrots";
  EXPECT_EQ(SaveOnDisk().numberOfHints, 0);
}

TEST_F(PlayControlTest, ABoughtHintRestartsTheLevelSpendsOneAndASecondPressDoesNothing) {
  WriteSave(NewSave(3, 20));
  StartGame();
  OpenLevel(kClassic, 2);
  GameManager& GM = *board.GM;
  SwipeTile(10, 1);  // a move of the player's own, undone by the restart
  // The move has to be recorded here, or the empty history expected later would prove nothing
  // about the restart.
  ASSERT_EQ(GM.movesHistory.size(), 1u);

  Tap(flow.hintButton);
  EXPECT_EQ(flow.HM->currentHintCount, 2);
  EXPECT_EQ(SaveOnDisk().numberOfHints, 2);
  // ShowHint is called directly because the hint button is disabled during a hint and a tap would
  // not reach it. One call comes during the restart and one while the hint plays; neither may take
  // the count below 2.
  flow.GFM->ShowHint();  // while the level restarts for the hint
  StepUntil([&] { return GM.enabledHint && GM.hand->activeSelf(); }, 300, "the hint playing");
  flow.GFM->ShowHint();  // while the hint plays
  Step(2);
  EXPECT_EQ(flow.HM->currentHintCount, 2);
  EXPECT_EQ(SaveOnDisk().numberOfHints, 2);
  EXPECT_TRUE(GM.movesHistory.empty()) << "the hint starts from the level's first layout";
  EXPECT_NE(GM.FindGameObjectFromID(10), nullptr);
  for (const eng::Button* b : {flow.hintButton, flow.restartButton, flow.undoButton}) EXPECT_FALSE(b->enabled);
  EXPECT_EQ(flow.UIM->hintsGameSpr->color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
}

// Uses level 2 on purpose: level 1 starts a free hint by itself, which would hide whether the old
// one had resumed. The hint that was paid for is not given back, so the count stays at 2.
TEST_F(PlayControlTest, LeavingTheLevelDuringAHintHidesItAtOnceAndItDoesNotResume) {
  BuyHintOn(kClassic, 2);
  GameManager& GM = *board.GM;
  Tap(flow.backButton);
  EXPECT_FALSE(GM.enabledHint);
  EXPECT_FALSE(GM.hand->activeSelf());
  EXPECT_FALSE(GM.selector->activeSelf());
  OpenLevel(kClassic, 2);
  Step(60);
  EXPECT_FALSE(GM.enabledHint);
  EXPECT_FALSE(GM.hand->activeSelf());
  EXPECT_EQ(flow.HM->currentHintCount, 2);
}

TEST_F(PlayControlTest, AWrongMoveDuringAHintSlidesBackAndLeavesTheCounter) {
  BuyHintOn(kClassic, 2);
  GameManager& GM = *board.GM;
  // Both positions are copied before the swipe, so they can be compared exactly once the tile is
  // back.
  const eng::Vec3 selectorAt = GM.selector->localPosition;
  const eng::Vec3 tileAt = GM.FindGameObjectFromID(10)->localPosition;

  SwipeTile(10, 1);  // the hint asks for tile 5 up
  EXPECT_TRUE(GM.movesHistory.empty());
  EXPECT_EQ(GM.counts.movesCountShown, 0);
  Settle();
  EXPECT_EQ(GM.FindGameObjectFromID(10)->localPosition, tileAt) << "the tile slid back";
  EXPECT_EQ(GM.selector->localPosition, selectorAt);
  EXPECT_TRUE(GM.hand->activeSelf()) << "the hand goes on at the same tile";
  EXPECT_EQ(GM.move.id, 5);
}

// A moving hint alternates between the player and the runner. The runner stands still until tile 7
// is moved, is then asked for two tiles, and stops again until tile 8 is moved.
TEST_F(PlayControlTest, AMovingHintMovesWaitsTwoTilesForTheRunnerThenShowsTheNextMove) {
  BuyHintOn(kMoving, 2);
  GameManager& GM = *board.GM;
  Step(60);
  EXPECT_EQ(GM.counts.runnerTilesAskedByHints, 0) << "the runner waits for the first move";
  EXPECT_EQ(runner.bunny->tileProgress, 0);
  EXPECT_FALSE(runner.bunny->moving);

  SwipeTile(7, 0);
  StepUntil([&] { return GM.counts.runnerTilesAskedByHints == 2; }, 10, "the wait for the runner");
  EXPECT_FALSE(GM.selector->activeSelf()) << "no target while the runner walks";
  StepUntil([&] { return GM.hand->activeSelf(); }, 120, "the second move shown");
  EXPECT_TRUE(GM.selector->activeSelf());
  // In a moving level the step being shown is held in movingMove, not in move as in the classic
  // tests.
  EXPECT_EQ(GM.movingMove.id, 8);
  EXPECT_EQ(runner.bunny->tileProgress, 2) << "two tiles walked";
  // Another second without a move shows that the runner really stopped at two tiles and was not
  // just passing them.
  Step(60);
  EXPECT_EQ(runner.bunny->tileProgress, 2) << "and no further until the next move";

  SwipeTile(8, 0);
  AwaitWonPanel();
  EXPECT_EQ(GM.counts.levelsFailed, 0);
  // Index 1 is level 2, and the two swipes are its two moves.
  EXPECT_EQ(SaveOnDisk().movingLevelsSave[1].moves, 2);
}

TEST_F(PlayControlTest, TheNextButtonAfterLevelSevenStartsLevelEight) {
  WriteSave(NewSave(0, 20));
  StartGame();
  OpenLevel(kClassic, 7);
  GameManager& GM = *board.GM;
  for (const auto& [tile, side] : {std::pair{5, 0}, std::pair{10, 0}, std::pair{10, 0}}) SwipeTile(tile, side);
  AwaitWonPanel();
  Tap(flow.nextButton);
  // Waiting for the overlay alone could end at once, as it is already down in the level just won;
  // the new id, 7 for level 8, shows that the next level has been loaded.
  StepUntil([&] { return GM.thisLevelID == 7 && !GM.counts.overlayOn; }, 300, "level 8 started");
  EXPECT_EQ(GM.typeOfThisLevel, kClassic);
  EXPECT_TRUE(GM.playing);
  EXPECT_TRUE(GM.movesHistory.empty());
  Step(kPanelFrames);
  EXPECT_FALSE(UIManager::Shown(flow.UIM->gameWon));
}

// Notes the timer while still in the level. The three presses and the panel's slide take place in
// the menus, where time does not count, so the stored value must equal the noted one.
TEST_F(PlayControlTest, QuittingThroughTheQuitPanelStoresTheHintTimer) {
  WriteSave(NewSave(3, 20));
  StartGame();
  OpenLevel(kClassic, 2);
  Step(5 * 60);
  // The timer must be above 0, or a file in which it was never stored could match by chance.
  const int timer = flow.HM->timeFromStart;
  ASSERT_GT(timer, 0);
  Back();  // to the selection page
  Back();  // to the main menu
  Back();  // the quit panel
  Step(kPanelFrames);
  Tap(flow.quitYesButton);
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.exitStatus(), 0);
  EXPECT_EQ(SaveOnDisk().hintsTimer, timer);
}

}  // namespace
}  // namespace flowtest
