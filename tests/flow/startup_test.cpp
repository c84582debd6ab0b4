// [flow][start-up] The start-up routine on the headless engine: first and later starts, what is
// logged, copied, written and recounted; the splash; recovery from missing or damaged files;
// the stored sound switches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FlowFixture.h"
#include "data/LevelManager.h"
#include "scene/FlowScene.h"

namespace flowtest {
namespace {

using StartUpTest = FlowFixture;

// The position of the first log line starting with `prefix`, or -1.
int LogIndex(const std::vector<std::string>& log, const std::string& prefix) {
  // The scan stops at the first match, so a line logged again later does not move its position in
  // the order checks.
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].starts_with(prefix)) return static_cast<int>(i);
  }
  return -1;
}

TEST_F(StartUpTest, FirstStartCopiesBothFilesWritesANewSaveAndStoresTheDefaults) {
  StartGame();
  EXPECT_EQ(ReadWorking("BunLevels.dat"), LevelsFile());
  EXPECT_EQ(ReadWorking("BunHints.dat"), HintsFile());
  const int firstRun = LogIndex(log, "First run");
  const int created = LogIndex(log, "Save lists created, total stars: 0, 0,0");
  const int recounted = LogIndex(log, "Checked all mrkvas, result: 0, 0, 0");
  const int loaded = LogIndex(log, "Game fully loaded, time from start: ");
  // Only the first position needs its own check. A missing line gives -1, which would pass as
  // smaller than the next one, while a missing later line already fails the chain of comparisons
  // below.
  ASSERT_GE(firstRun, 0);
  EXPECT_LT(firstRun, created);
  EXPECT_LT(created, recounted);
  EXPECT_LT(recounted, loaded);

  // The record is read back from disk, so these checks cover what the start wrote and not only
  // what it holds in memory.
  const Save s = SaveOnDisk();
  EXPECT_EQ(s.classicLevelsSave.size(), 20u);
  EXPECT_EQ(s.yummyLevelsSave.size(), 3u);
  EXPECT_EQ(s.movingLevelsSave.size(), 3u);
  EXPECT_EQ(s.numberOfHints, 5);
  EXPECT_EQ(s.nextStarLevel, 1);
  EXPECT_EQ(s.yummyLevelsSave[0].locked, 0);
  EXPECT_EQ(flow.HM->currentHintCount, 5);
  EXPECT_EQ(flow.HM->classicHintList.size(), 20u);

  for (const char* key : {"allSounds", "music", "sounds", "language"}) EXPECT_EQ(StoredPref(key), 1) << key;
  // Zero marks an installation that has started before; the next start then skips the first-run
  // copy and recount.
  EXPECT_EQ(StoredPref("firstRunOfTheGame"), 0);
  EXPECT_EQ(flow.UIM->logo->localPosition, flow.UIM->logoPos) << "the main menu came in";
  EXPECT_TRUE(Logged("Audio set to loaded values."));
}

// An installation that has run before: its own working copies (one classic level fewer than
// the package), and a save whose stored classic total (7) differs from its entries (3 + 2).
struct EarlierInstall {
  const char* name;
  // The value stored under firstRunOfTheGame before the start: 0 gives a later start, -1 still
  // counts as a first run.
  int storedMarker;
  // The expected outcome, compared directly with the log and file checks, so one test body serves
  // both rows.
  bool firstRun;
};

class EarlierInstallTest : public FlowFixture, public ::testing::WithParamInterface<EarlierInstall> {
 protected:
  // Must run before StartGame, which has to find the copies, the save and the marker already in
  // place.
  void Prepare() {
    // An earlier release's levels: the same number of each mode, one bound changed. (A copy
    // that disagrees with the package in its counts or shapes is repaired on every start.)
    std::string levels = LevelsFile();
    // The digit is sure to change: a 9 becomes 8 and anything else becomes 9. The length stays the
    // same, so a later comparison with the package tells a kept copy from a replaced one.
    levels[3] = levels[3] == '9' ? '8' : '9';
    // An ofstream does not create folders; without this one the writes below would fail silently.
    std::filesystem::create_directories(Working("").parent_path());
    std::ofstream(Working("BunLevels.dat"), std::ios::binary) << levels;
    std::ofstream(Working("BunHints.dat"), std::ios::binary) << HintsFile();
    Save s;
    // One entry short of the package's 20 classic levels, so the start has to extend the list
    // without losing the entries already there.
    s.CreateClassicList(19);
    s.CreateYummyList(3);
    s.CreateMovingList(3);
    s.classicLevelsSave[0] = {3, 3, 0};
    s.classicLevelsSave[1] = {2, 5, 0};
    s.totalClassicMrkvas = 7;
    s.nextClassicLevel = 3;
    WriteSave(s);
    engine.prefs.Set("firstRunOfTheGame", GetParam().storedMarker);
    engine.prefs.Flush();
  }
};

TEST_P(EarlierInstallTest, CopiesAndRecountsOnlyOnAFirstRunAndKeepsTheProgress) {
  Prepare();
  const bool firstRun = GetParam().firstRun;
  StartGame();
  EXPECT_EQ(Logged("First run"), firstRun);
  EXPECT_EQ(ReadWorking("BunLevels.dat") == LevelsFile(), firstRun) << "working copy replaced by the package";
  EXPECT_TRUE(Logged("Save file apparently exists"));
  // The middle number is the classic total, recounted from the entries as 3 + 2 = 5 in place of
  // the stored 7.
  EXPECT_EQ(Logged("Checked all mrkvas, result: 0, 5, 0"), firstRun);
  EXPECT_EQ(LevelManager::classicLevelsList.size(), 20u);

  const Save s = SaveOnDisk();
  EXPECT_EQ(s.totalClassicMrkvas, firstRun ? 5 : 7) << "a stored total is recounted only on a first run";
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(s.classicLevelsSave[1], (OneSaveLevel{2, 5, 0}));
  EXPECT_EQ(s.classicLevelsSave.size(), 20u);
  EXPECT_EQ(s.nextClassicLevel, 3);
  EXPECT_EQ(StoredPref("firstRunOfTheGame"), 0);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Starts, EarlierInstallTest,
                         ::testing::Values(EarlierInstall{"later", 0, false}, EarlierInstall{"olderBuild", -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, TheSplashStaysUpThroughStartUpThenFadesInHalfASecondAndGoesAfterOne) {
  int frames = 0;
  // The limit of 600 frames turns a start that never finishes into a failure at the assertion
  // after the loop instead of an endless run.
  while (!flow.GFM->GameStarted() && frames < 600) {
    Step();
    ++frames;
    // Asked again because the step just made may have started the game, and from then on the
    // splash is free to fade.
    if (!flow.GFM->GameStarted()) {
      ASSERT_TRUE(flow.splash->activeInHierarchy()) << "frame " << frames;
      ASSERT_EQ(flow.splash->color.a, 1.0f) << "frame " << frames;
    }
  }
  ASSERT_TRUE(flow.GFM->GameStarted());
  // The steps add up to 29, 31, 58 and 62 after the start, which brackets the end of the fade near
  // 30 and the removal near 60 without depending on an exact frame.
  Step(29);
  EXPECT_GT(flow.splash->color.a, 0.0f);
  Step(2);
  EXPECT_EQ(flow.splash->color.a, 0.0f);
  Step(27);
  EXPECT_TRUE(flow.splash->activeSelf()) << "still there just before one second";
  EXPECT_EQ(flow.UIM->logo->localPosition.y, 15.0f) << "the main menu waits for the splash";
  Step(4);
  EXPECT_FALSE(flow.splash->activeSelf());
  EXPECT_LT(flow.UIM->logo->localPosition.y, 15.0f) << "the main menu comes in";
}

TEST_F(StartUpTest, MissingWorkingCopiesAreCopiedAgainAndADamagedSaveStartsANewRecord) {
  std::filesystem::create_directories(Working("").parent_path());
  std::ofstream(Working("bunny_save.dat"), std::ios::binary) << "not a save at all";
  // With the start marked as a later one, the copies can only come back because they are missing,
  // not through the first-run path.
  MarkStartedBefore();
  StartGame();
  EXPECT_FALSE(Logged("First run"));
  EXPECT_EQ(ReadWorking("BunLevels.dat"), LevelsFile());
  EXPECT_EQ(ReadWorking("BunHints.dat"), HintsFile());
  EXPECT_EQ(LevelManager::classicLevelsList.size(), 20u);
  EXPECT_TRUE(std::filesystem::exists(Working("bunny_save.dat.damaged")));
  EXPECT_EQ(SaveOnDisk().classicLevelsSave.size(), 20u);
  EXPECT_FALSE(flow.guard->isException);
}

TEST_F(StartUpTest, WithoutAnyLevelsFileTheGuardEndsTheProgramInsteadOfHangingOnTheSplash) {
  std::filesystem::remove(root / "assets" / "data" / "BunLevels.dat");
  // Steps by hand instead of calling StartGame, because here the game is expected never to reach
  // its started state.
  StepUntil([this] { return engine.quitRequested(); }, 120, "the program ending");
  EXPECT_NE(engine.quitMessage().find("FILE CONTAINING LEVELS IS MISSING!"), std::string::npos);
  EXPECT_NE(engine.exitStatus(), 0);
  EXPECT_FALSE(flow.GFM->GameStarted());
}

TEST_F(StartUpTest, StoredSoundValuesOtherThanOneReadAsOffAndAreStoredBackAsZero) {
  // One value of each kind: 1 reads as on, 2 is out of range and must read as off, and 0 is a
  // plain off.
  engine.prefs.Set("allSounds", 1);
  engine.prefs.Set("music", 2);
  engine.prefs.Set("sounds", 0);
  engine.prefs.Flush();
  StartGame();
  EXPECT_TRUE(flow.GFM->allSounds);
  EXPECT_FALSE(flow.GFM->music);
  EXPECT_FALSE(flow.GFM->sounds);
  EXPECT_EQ(StoredPref("music"), 0);
  EXPECT_EQ(StoredPref("allSounds"), 1);
}

struct StoredLanguage {
  const char* name;
  int stored;  // -99: none stored
  // The row with no stored value names no language, because the one logged then depends on the
  // device.
  const char* logged;
};

class StoredLanguageTest : public FlowFixture, public ::testing::WithParamInterface<StoredLanguage> {};

TEST_P(StoredLanguageTest, IsAppliedAtStartUpAndTheFirstStartTakesTheDevicesLanguage) {
  const StoredLanguage& c = GetParam();
  // For -99 the key is left unset, so the start meets a missing value and not a strange number.
  if (c.stored != -99) engine.prefs.Set("language", c.stored);
  StartGame();
  EXPECT_TRUE(Logged(c.logged));
  EXPECT_EQ(StoredPref("language"), c.stored == -99 ? 1 : c.stored) << "1 is stored when none was";
}

INSTANTIATE_TEST_SUITE_P(Languages, StoredLanguageTest,
                         ::testing::Values(StoredLanguage{"none", -99, "Language set to "},
                                           StoredLanguage{"english", 1, "[*] Language set to English"},
                                           StoredLanguage{"german", 2, "[*] Language set to German"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, AModeWithEveryCarrotGetsItsCompletionFlagAtTheMenuReload) {
  Save s = NewSave();
  for (OneSaveLevel& e : s.yummyLevelsSave) e = {3, 4, 0};
  // A later start does not recount totals, so this is set by hand to match three levels of three
  // carrots each.
  s.totalYummyMrkvas = 9;
  s.yummyLevelsSave[2].mrkvas = 5;  // clamped to 3 by the page, in the record itself
  WriteSave(s);
  MarkStartedBefore();
  StartGame();
  EXPECT_TRUE(flow.GFM->completedStarLevels);
  EXPECT_FALSE(flow.GFM->completedClassicLevels);
  EXPECT_TRUE(flow.YLM->badge->activeSelf());
  // The entry set to 5 comes back from disk as 3, so the clamped value was stored as well as
  // shown.
  EXPECT_EQ(SaveOnDisk().yummyLevelsSave[2].mrkvas, 3);
  EXPECT_EQ(flow.YLM->mrkvasInMainMenu->text, "9 / 720");
}

// A phone may end the game at any moment: a language chosen is on disk at once, not only when
// the player quits through the menu.
TEST_F(StartUpTest, AChosenLanguageIsStoredAtOnce) {
  StartGame();
  // No step or quit comes between this call and the check, so the call itself has to write the
  // file.
  flow.GFM->SaveOnlyLanguage(5);
  EXPECT_EQ(StoredPref("language"), 5);
}

}  // namespace
}  // namespace flowtest
