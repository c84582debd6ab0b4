// The levels and hints files: first-start copies, which lines are read into which list, and
// what a missing file or a malformed line does.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "DataTestSupport.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "engine/Error.h"
#include "engine/Files.h"

namespace {

// Runs the level and hint loaders on small files written into the test's own folder. A level line
// is built as a header followed by three characters per tile, and its first character decides
// which list it joins. FirstStartNow copies packaged files to the working location and LoadLevels
// or LoadHints reads them from there, so a test either writes the working file directly or
// packages it and copies first. The level lists are static and outlive the LevelManager that
// filled them.
std::string Groups(int count) { return std::string(static_cast<std::size_t>(count) * 3, '0'); }

// Sixteen groups fill a board of size 4 and twenty-five one of size 5; with headers of 8, 10 and 8
// characters the lines are 56, 58 and 83 long.
const std::string kClassic = "04051007" + Groups(16);
const std::string kYummy = "1402071100" + Groups(16);
const std::string kMoving = "25030500" + Groups(25);

using DataFilesTest = DataFolderTest;

TEST_F(DataFilesTest, LinesAreSelectedByTheirFirstCharacter) {
  const std::string text = "# levels of the first release\r\n" + kClassic + "\r\n" +  //
                           "\r\n" +                                                   // blank CR/LF line
                           "\n" +                                                     // empty line
                           kYummy + "\n" +                                            //
                           std::string(1, '\0') + kClassic.substr(1) + "\n" +         // control character 0
                           std::string(1, '\x02') + kMoving.substr(1) + "\n" +        // control character 2
                           "3" + kClassic.substr(1) + "\n" +                          // no such mode
                           kMoving;                                                   // no line feed: not read
  eng::files::CreateDirectory(Working(""));
  WriteFile(Working("BunLevels.dat"), text);
  LevelManager lm;
  lm.LoadLevels();
  // Classic counts the line starting with '0' and the one starting with byte 0; the one moving
  // level is the line starting with byte 2, as the plain one has no line feed.
  EXPECT_EQ(LevelManager::classicLevelsList.size(), 2u);
  EXPECT_EQ(LevelManager::yummyLevelsList.size(), 1u);
  ASSERT_EQ(LevelManager::movingLevelsList.size(), 1u);
  EXPECT_EQ(LevelManager::movingLevelsList[0].size, 5);
  // A CR/LF line parses like the same line without the carriage return.
  EXPECT_EQ(LevelManager::classicLevelsList[0].tiles.size(), 16u);
  EXPECT_EQ(LevelManager::classicLevelsList[0].timeToStart, 7);
  // Every line is kept here as text, the comment, blanks and unknown mode included, and also the
  // unfinished last one, which LoadLevels does not parse: nine in all.
  EXPECT_EQ(lm.LevelsStrings().size(), 9u);
  EXPECT_EQ(lm.LevelsStrings().back(), kMoving);
  // The lists are appended to, never cleared: loading twice doubles them.
  lm.LoadLevels();
  EXPECT_EQ(LevelManager::classicLevelsList.size(), 4u);
}

TEST_F(DataFilesTest, ByteOrderMarkDoesNotHideTheFirstLine) {
  eng::files::CreateDirectory(Working(""));
  // Without skipping the mark the first character would be byte 0xEF instead of '0', which selects
  // no list.
  WriteFile(Working("BunLevels.dat"), "\xEF\xBB\xBF" + kClassic + "\n");
  LevelManager().LoadLevels();
  EXPECT_EQ(LevelManager::classicLevelsList.size(), 1u);
}

TEST_F(DataFilesTest, MalformedLinesAreNamedAndHoldTheirPlace) {
  eng::files::CreateDirectory(Working(""));
  WriteFile(Working("BunLevels.dat"), kClassic + "\n0405\n" + kYummy.substr(0, 20) + "\n" + kYummy + "\n");
  WriteFile(Working("BunHints.dat"), "0013\n001\n1013\n");
  LogRecorder log;
  LevelManager().LoadLevels();
  HintsManager hm;
  hm.LoadHints();
  // A bad line costs its own record only: every later level keeps its number and its hint.
  ASSERT_EQ(LevelManager::classicLevelsList.size(), 2u);
  EXPECT_TRUE(LevelManager::classicLevelsList[1].tiles.empty());
  ASSERT_EQ(LevelManager::yummyLevelsList.size(), 2u);
  EXPECT_TRUE(LevelManager::yummyLevelsList[0].tiles.empty());
  EXPECT_EQ(LevelManager::yummyLevelsList[1].tiles.size(), 16u);
  EXPECT_NE(log.LineStartingWith("BunLevels.dat line 2 skipped: "), "");
  EXPECT_NE(log.LineStartingWith("BunLevels.dat line 3 skipped: "), "");
  EXPECT_NE(log.LineStartingWith("BunHints.dat line 2 skipped: "), "");
  ASSERT_EQ(hm.classicHintList.size(), 2u);
  EXPECT_TRUE(hm.classicHintList[1].moves.empty());
  EXPECT_EQ(hm.classicHintList[1].levelType, 0);
  EXPECT_EQ(hm.yummyHintList.size(), 1u);
}

TEST_F(DataFilesTest, MissingWorkingCopiesRaise) {
  try {
    LevelManager().LoadLevels();
    FAIL() << "no error raised";
  } catch (const eng::Error& e) {
    EXPECT_STREQ(e.what(), "FILE CONTAINING LEVELS IS MISSING!");
  }
  try {
    HintsManager().LoadHints();
    FAIL() << "no error raised";
  } catch (const eng::Error& e) {
    EXPECT_STREQ(e.what(), "FILE CONTAINING HINTS IS MISSING!");
  }
}

TEST_F(DataFilesTest, FirstStartReplacesWorkingCopiesWithPackagedFiles) {
  Package("BunLevels.dat", kClassic + "\n" + kYummy + "\n");
  Package("BunHints.dat", "0013\n1\n2421013\n");
  eng::files::CreateDirectory(Working(""));
  WriteFile(Working("BunLevels.dat"), "stale\n");
  // With the folder gone, FirstStartNow has to create localFiles itself before copying.
  std::filesystem::remove_all(root / "localFiles");

  LevelManager lm;
  lm.FirstStartNow();
  HintsManager hm;
  hm.FirstStartNow();
  EXPECT_EQ(ReadFile(Working("BunLevels.dat")), kClassic + "\n" + kYummy + "\n");
  lm.LoadLevels();
  hm.LoadHints();
  EXPECT_EQ(LevelManager::yummyLevelsList.size(), 1u);
  ASSERT_EQ(hm.movingHintList.size(), 1u);
  EXPECT_EQ(hm.movingHintList[0].movingMoves.size(), 2u);
  // Loading again empties the hint lists first.
  hm.LoadHints();
  EXPECT_EQ(hm.classicHintList.size(), 1u);
}

TEST_F(DataFilesTest, UnreadablePackageLeavesNoEmptyWorkingCopy) {
  LogRecorder log;
  LevelManager lm;
  // Nothing was packaged, so the read fails; this is logged and not thrown.
  lm.FirstStartNow();
  EXPECT_EQ(log.LineStartingWith("Packaged data file could not be read: BunLevels.dat"),
            "Packaged data file could not be read: BunLevels.dat");
  EXPECT_FALSE(eng::files::FileExists(Working("BunLevels.dat")));
  // A missing copy makes loading raise, while an empty one would pass as a file without levels, as
  // the next test shows.
  EXPECT_THROW(lm.LoadLevels(), std::runtime_error);
}

TEST_F(DataFilesTest, EmptyPackageGivesEmptyLists) {
  Package("BunLevels.dat", "");
  LevelManager lm;
  lm.FirstStartNow();
  lm.LoadLevels();
  EXPECT_TRUE(LevelManager::classicLevelsList.empty() && LevelManager::yummyLevelsList.empty() &&
              LevelManager::movingLevelsList.empty());
}

}  // namespace
