// [flow][results] Recording a won level in the scene and the mode unlock that follows: what the
// recording routine and the menu reload write to the save file, and when the unlock flag rises.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "scene/FlowScene.h"

namespace flowtest {
namespace {


using ResultsScene = FlowFixture;

// Pairs of tile number and side, with 0 meaning up. Tile 10 has two rows to climb and is therefore
// swiped twice.
constexpr std::pair<int, int> kWinningMoves[] = {{5, 0}, {10, 0}, {10, 0}};

TEST_F(ResultsScene, AFirstClassicWinStoresItsResultOpensTheNextLevelAndAddsItsCarrots) {
  Save s = NewSave();
  s.totalYummyMrkvas = 12;  // classic is open
  s.yummyLevelsSave[0].mrkvas = 3;
  WriteSave(s);
  MarkStartedBefore();
  StartGame();
  // The save was written with 0 here; the menu turns that into 1 once the mode is open. ASSERT is
  // used because the later steps rely on an open mode.
  ASSERT_EQ(flow.CLM->nextClassicLevel, 1) << "the open mode's first level";
  OpenLevel(kClassic, 1);
  for (const auto& [tile, side] : kWinningMoves) SwipeTile(tile, side);
  AwaitWonPanel();

  const Save onDisk = SaveOnDisk();
  EXPECT_EQ(onDisk.classicLevelsSave[0].mrkvas, 3);
  EXPECT_EQ(onDisk.classicLevelsSave[0].moves, 3);
  EXPECT_EQ(onDisk.classicLevelsSave[1].locked, 0);
  EXPECT_EQ(onDisk.nextClassicLevel, 2);
  EXPECT_EQ(onDisk.totalClassicMrkvas, 3);
  EXPECT_EQ(board.LLM->bestMoves, 3);
  EXPECT_EQ(flow.CLM->nextClassicLevel, 2);
  EXPECT_FALSE(flow.GFM->unlockClassicMode);
}

// The stored yummy carrots are 3 + 2 = 5, one short of the threshold of 6. Winning the third level
// adds 2 and makes 7, so the threshold is crossed by this win and not at start-up.
TEST_F(ResultsScene, TheWinThatReachesTheThresholdSetsTheUnlockFlagAndKeepsTheLockForTheAnimation) {
  Save s = NewSave();
  s.yummyLevelsSave[0] = {3, 4, 0};
  s.yummyLevelsSave[1] = {2, 4, 0};
  s.yummyLevelsSave[2].locked = 0;
  s.nextStarLevel = 3;
  s.totalYummyMrkvas = 5;
  WriteSave(s);
  MarkStartedBefore();
  // Lowered from the scene's own value before StartGame, because the lock is already judged during
  // start-up.
  flow.GFM->starsForClassicMode = 6;
  StartGame();
  ASSERT_TRUE(flow.CLM->lockPanel->activeSelf());
  OpenLevel(kYummy, 3);
  for (const auto& [tile, side] : kWinningMoves) SwipeTile(tile, side);
  AwaitWonPanel();

  EXPECT_EQ(board.GM->collectedStars, 2) << "both carrots eaten";
  EXPECT_TRUE(flow.GFM->unlockClassicMode);
  EXPECT_TRUE(flow.CLM->lockPanel->activeSelf()) << "the lock stays up until the unlock animation";
  // The mode counts as open in the menu although its lock is still showing; the save file keeps 0
  // until a classic level is won.
  EXPECT_EQ(flow.CLM->nextClassicLevel, 1);
  const Save onDisk = SaveOnDisk();
  EXPECT_EQ(onDisk.yummyLevelsSave[2].mrkvas, 2);
  EXPECT_EQ(onDisk.totalYummyMrkvas, 7);
  EXPECT_EQ(onDisk.nextClassicLevel, 0) << "the save opens classic levels only with a first classic win";
  EXPECT_EQ(onDisk.nextStarLevel, 3) << "the last yummy level opens nothing";
  EXPECT_FALSE(flow.GFM->unlockMovingMode);
}

// The stored 3 + 3 = 6 carrots meet the threshold exactly, with no win behind them. The lock is
// therefore gone at once and the unlock flag, which calls for the animation, stays down.
TEST_F(ResultsScene, AtStartUpAThresholdAlreadyReachedOpensTheModeWithoutTheAnimation) {
  Save s = NewSave();
  s.yummyLevelsSave[0] = {3, 4, 0};
  s.yummyLevelsSave[1] = {3, 4, 0};
  s.totalYummyMrkvas = 6;
  WriteSave(s);
  MarkStartedBefore();
  flow.GFM->starsForClassicMode = 6;
  StartGame();
  EXPECT_FALSE(flow.GFM->unlockClassicMode);
  EXPECT_FALSE(flow.CLM->lockPanel->activeSelf());
  EXPECT_EQ(flow.CLM->nextClassicLevel, 1);
  // The moving mode has a threshold of its own, 60, so the same start-up leaves it locked and
  // shows the progress on the lock.
  EXPECT_TRUE(flow.MLM->lockPanel->activeSelf());
  EXPECT_EQ(flow.MLM->mrkvasOnLock->text, "6 / 60");
  // Opening the mode at start-up changes the menu's value to 1 but not the stored one.
  EXPECT_EQ(SaveOnDisk().nextClassicLevel, 0);
}

}  // namespace
}  // namespace flowtest
