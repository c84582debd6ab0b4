// [flow][results] Recording a won level in the scene and the mode unlock that follows: what the
// recording routine and the menu reload write to the save file, and when the unlock flag rises.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "scene/FlowScene.h"

namespace flowtest {
namespace {


class ResultsScene : public FlowFixture {
 protected:
  // What the won sequence does once the carrots are fixed: the mode's recording routine,
  // then the menu reload, each awaited.
  void RecordWin(eng::Routine record, int collectedStars) {
    board.GM->collectedStars = collectedStars;
    const eng::RoutineHandle saving = flow.GFM->StartRoutine(std::move(record), "Save");
    Step();
    ASSERT_TRUE(saving.IsRunning()) << "the recording runs over three frames";
    StepUntil([&] { return !saving.IsRunning(); }, 5, "the recording");
    const eng::RoutineHandle reload = flow.GFM->StartRoutine(flow.GFM->ReloadLevelMenus(), "ReloadLevelMenus");
    StepUntil([&] { return !reload.IsRunning(); }, 5, "the menu reload");
  }
};

TEST_F(ResultsScene, AFirstClassicWinStoresItsResultOpensTheNextLevelAndAddsItsCarrots) {
  Save s = NewSave();
  s.totalYummyMrkvas = 12;  // classic is open
  s.yummyLevelsSave[0].mrkvas = 3;
  WriteSave(s);
  MarkStartedBefore();
  StartGame();
  ASSERT_EQ(flow.CLM->nextClassicLevel, 1) << "the open mode's first level";
  OpenLevel(kClassic, 1);
  for (const auto& [tile, side] : {std::pair{5, 0}, std::pair{10, 0}, std::pair{10, 0}}) SwipeTile(tile, side);
  ASSERT_EQ(board.GM->standIns.levelsWon, 1);
  RecordWin(flow.GFM->SaveClassic(), 3);

  const Save onDisk = SaveOnDisk();
  EXPECT_EQ(onDisk.classicLevelsSave[0].mrkvas, 3);
  EXPECT_EQ(onDisk.classicLevelsSave[0].moves, 3);
  EXPECT_EQ(onDisk.classicLevelsSave[1].locked, 0);
  EXPECT_EQ(onDisk.nextClassicLevel, 2);
  EXPECT_EQ(onDisk.totalClassicMrkvas, 3);
  EXPECT_EQ(board.LLM->bestMoves, 3);
  EXPECT_EQ(flow.CLM->mrkvasInMainMenu->text, "3 / 720");
  EXPECT_FALSE(flow.GFM->unlockClassicMode);
}

TEST_F(ResultsScene, TheWinThatReachesTheThresholdSetsTheUnlockFlagAndKeepsTheLockForTheAnimation) {
  Save s = NewSave();
  s.yummyLevelsSave[0] = {3, 4, 0};
  s.yummyLevelsSave[1] = {2, 4, 0};
  s.yummyLevelsSave[2].locked = 0;
  s.nextStarLevel = 3;
  s.totalYummyMrkvas = 5;
  WriteSave(s);
  MarkStartedBefore();
  flow.GFM->starsForClassicMode = 6;
  StartGame();
  ASSERT_TRUE(flow.CLM->lockPanel->activeSelf());
  OpenLevel(kYummy, 3);
  RecordWin(flow.GFM->SaveStar(), 1);

  EXPECT_TRUE(flow.GFM->unlockClassicMode);
  EXPECT_TRUE(flow.CLM->lockPanel->activeSelf()) << "the lock stays up until the unlock animation";
  EXPECT_EQ(flow.CLM->nextClassicLevel, 1);
  const Save onDisk = SaveOnDisk();
  EXPECT_EQ(onDisk.totalYummyMrkvas, 6);
  EXPECT_EQ(onDisk.nextClassicLevel, 0) << "the save opens classic levels only with a first classic win";
  EXPECT_EQ(onDisk.nextStarLevel, 3) << "the last yummy level opens nothing";
  EXPECT_FALSE(flow.GFM->unlockMovingMode);
}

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
  EXPECT_TRUE(flow.MLM->lockPanel->activeSelf());
  EXPECT_EQ(flow.MLM->mrkvasOnLock->text, "6 / 60");
  EXPECT_EQ(SaveOnDisk().nextClassicLevel, 0);
}

}  // namespace
}  // namespace flowtest
