// The data routines on the frame loop: the first-run start-up order, and where each routine
// waits.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/SaveManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"

namespace {

// Runs the data routines on a real engine, advancing it by hand one frame at a time so that each
// wait can be counted. FirstRunStartUp chains the steps of a first run, where loading relies on
// the files copied just before. The second test starts the save step alone and looks at its state
// between frames.
class DataRoutinesTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    engine.scene.FinishLoading();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 60.0f);
  }

  eng::Engine engine;
  // The engine is declared above these because their initialisers use its scene. All three are
  // built with the fixture, before SetUp sets the temporary paths.
  LevelManager& lm = engine.scene.Create<LevelManager>(nullptr, "LM");
  HintsManager& hm = engine.scene.Create<HintsManager>(nullptr, "HM");
};

// The data steps of a first run's start-up, each routine waited for.
eng::Routine FirstRunStartUp(LevelManager& lm, HintsManager& hm, bool& done) {
  co_await lm.StartRoutine(lm.FirstStart(), "FirstStart");
  lm.LoadLevels();
  co_await hm.StartRoutine(hm.FirstStart(), "FirstStart");
  hm.LoadHints();
  // The save gets its entries from the loaded levels, so the level lists must be filled before it
  // is created.
  co_await lm.StartRoutine(SaveManager::CreateSaveFile(), "CreateSaveFile");
  co_await lm.StartRoutine(SaveManager::LoadSaveFile(true), "LoadSaveFile");
  done = true;
}

TEST_F(DataRoutinesTest, FirstRunCopiesParsesCreatesAndLoads) {
  Package("BunLevels.dat", "04051007" + std::string(48, '0') + "\n1402071100" + std::string(48, '0') + "\n");
  Package("BunHints.dat", "0013\n1102\n");
  LogRecorder log;
  int frames = 0;
  bool done = false;
  lm.StartRoutine(FirstRunStartUp(lm, hm, done), "StartUp");
  // One frame after each first start, two for creating the save, one for loading it.
  for (; !done && frames < 10; ++frames) Frames(1);
  EXPECT_TRUE(done);
  // The waits add up as 1 + 1 + 2 + 1; the cap of 10 above makes a routine that never finishes
  // fail the test rather than hang it.
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(LevelManager::classicLevelsList.size(), 1u);
  EXPECT_EQ(hm.yummyHintList.size(), 1u);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Save lists created, total stars: 0, 0,0",
                                                   "Checked all mrkvas, result: 0, 0, 0"}));
  EXPECT_EQ(SaveManager::ReturnSaveFile().yummyLevelsSave.size(), 1u);
  EXPECT_TRUE(eng::files::FileExists(Working("bunny_save.dat")));
}

TEST_F(DataRoutinesTest, CreateSaveFileWritesOneFrameAfterMakingTheLists) {
  eng::files::CreateDirectory(Working(""));
  LevelManager::yummyLevelsList.resize(3);
  // StartRoutine runs the routine up to its first wait before returning, so the lists exist before
  // any frame has run.
  const eng::RoutineHandle create = lm.StartRoutine(SaveManager::CreateSaveFile(), "CreateSaveFile");
  EXPECT_EQ(SaveManager::ReturnSaveFile().yummyLevelsSave.size(), 3u);
  EXPECT_FALSE(eng::files::FileExists(Working("bunny_save.dat")));
  Frames(1);
  EXPECT_TRUE(eng::files::FileExists(Working("bunny_save.dat")));
  // A second wait follows the write, which is why this step takes two frames in the first run.
  EXPECT_TRUE(create.IsRunning());
  Frames(1);
  EXPECT_FALSE(create.IsRunning());

  // With the file there, it ends at once.
  LogRecorder log;
  EXPECT_FALSE(lm.StartRoutine(SaveManager::CreateSaveFile(), "CreateSaveFile").IsRunning());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Save file apparently exists"});
}

}  // namespace
