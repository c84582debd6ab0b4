// The daily progress file: the streak across date changes and missed days, and a damaged file
// kept aside while play goes on from a new record; the main save is never touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/DailyProgress.h"

namespace {

// Checks the daily record first in memory and then as a file. The streak tests feed wins through
// RecordDailyWin in the order listed, with days as plain day numbers, and ask StreakOn for the
// streak as seen on a given day. The file tests run in DataFolderTest's temporary folder and
// compare whole records after saving and loading, or after loading something unreadable.
struct Win {
  int day, mode, carrots;
};

struct StreakCase {
  const char* name;
  std::vector<Win> wins;
  int today;
  int streak;  // as shown on `today`
  int best;
};

// In the last case days 10 to 12 build a streak of 3, day 20 starts again at 1 and day 21 makes it
// 2, so the record shows 2 with a best of 3.
const StreakCase kStreaks[] = {
    {"nothing won yet", {}, 100, 0, 0},
    {"three days in a row", {{100, 0, 3}, {101, 1, 2}, {102, 2, 1}}, 102, 3, 3},
    {"still counts the day after the last win", {{100, 0, 3}, {101, 0, 3}}, 102, 2, 2},
    {"a missed day shows no streak", {{100, 0, 3}, {101, 0, 3}}, 103, 0, 2},
    {"a win after a missed day starts again at one", {{100, 0, 3}, {101, 0, 3}, {103, 0, 3}}, 103, 1, 2},
    {"three modes on one day count once", {{100, 0, 3}, {100, 1, 3}, {100, 2, 3}}, 100, 1, 1},
    {"a clock set back changes no streak", {{100, 0, 3}, {101, 0, 3}, {90, 1, 3}}, 101, 2, 2},
    {"the best streak outlives a broken one",
     {{10, 0, 1}, {11, 0, 1}, {12, 0, 1}, {20, 0, 1}, {21, 0, 1}},
     21,
     2,
     3},
};

TEST(DailyStreak, FollowsTheDaysWon) {
  for (const StreakCase& c : kStreaks) {
    DailyProgress p;
    // RecordDailyWin takes the mode before the day, the reverse of Win, and both are int, so
    // swapped arguments would still compile.
    for (const Win& w : c.wins) RecordDailyWin(p, w.mode, w.day, w.carrots);
    EXPECT_EQ(StreakOn(p, c.today), c.streak) << c.name;
    EXPECT_EQ(p.bestStreak, c.best) << c.name;
  }
}

TEST(DailyStreak, KeepsTheBestCarrotsOfTheDayAndStartsEachDayAfresh) {
  DailyProgress p;
  RecordDailyWin(p, 1, 50, 3);
  RecordDailyWin(p, 1, 50, 1);  // played again worse: the three stay
  EXPECT_EQ(p.carrots[1], 3);
  RecordDailyWin(p, 1, 51, 2);  // a new day's level
  EXPECT_EQ(p.carrots[1], 2);
  EXPECT_EQ(p.wonDay[1], 51);
  EXPECT_EQ(p.wonDay[0], -1);
}

using DailyProgressFile = DataFolderTest;

TEST_F(DailyProgressFile, IsWrittenAndReadBackBesideTheMainSave) {
  EXPECT_EQ(LoadDailyProgress(), DailyProgress{});  // missing: a new record, nothing written
  EXPECT_FALSE(std::filesystem::exists(DailyProgressPath()));
  DailyProgress p;
  RecordDailyWin(p, 2, 20000, 3);
  RecordDailyWin(p, 0, 20001, 2);
  ASSERT_TRUE(SaveDailyProgress(p));
  EXPECT_EQ(LoadDailyProgress(), p);
  // Only the daily file is in the folder: the main save is not written by dailies.
  std::vector<std::string> names;
  // The assets folder made by SetUp lies here too, so only regular files are listed; a leftover
  // temporary file would fail the check.
  for (const auto& entry : std::filesystem::directory_iterator(root))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"daily_progress.txt"});
}

TEST_F(DailyProgressFile, ADamagedFileIsKeptAsideAndANewRecordWritten) {
  DailyProgress good;
  RecordDailyWin(good, 0, 300, 3);
  const std::string text = WriteDailyProgress(good);
  // The streak line holds the current streak, the best and the last day won; a mode line holds the
  // mode, its last day won and its carrots. So 5 2 300 claims a streak of 5 with a best of 2, and
  // 301 lies past the last day 300.
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"foreign text", "hello\n"},
      {"cut short", text.substr(0, text.size() / 2)},
      {"a streak longer than its best", "lilypath daily 1\nstreak 5 2 300\nmode 0 300 3\nmode 1 -1 0\nmode 2 -1 0\n"},
      {"a win after the last day", "lilypath daily 1\nstreak 1 1 300\nmode 0 301 3\nmode 1 -1 0\nmode 2 -1 0\n"},
      {"carrots out of range", "lilypath daily 1\nstreak 1 1 300\nmode 0 300 9\nmode 1 -1 0\nmode 2 -1 0\n"},
      {"a line too many", text + "mode 3 1 1\n"},
      {"far too large", text + std::string(8000, 'x')},
  };
  for (const auto& [name, bytes] : damaged) {
    // Removing the copy kept from the previous case makes sure the one compared below comes from
    // this case.
    std::filesystem::remove(DailyProgressPath() + ".damaged");
    WriteFile(DailyProgressPath(), bytes);
    LogRecorder log;
    EXPECT_EQ(LoadDailyProgress(), DailyProgress{}) << name;
    EXPECT_EQ(ReadFile(DailyProgressPath() + ".damaged"), bytes) << name;
    EXPECT_EQ(ReadFile(DailyProgressPath()), WriteDailyProgress(DailyProgress{})) << name;
    EXPECT_NE(log.LineStartingWith("Daily progress could not be read"), "") << name;
  }
}

TEST_F(DailyProgressFile, AFolderInItsPlaceIsLeftAlone) {
  std::filesystem::create_directories(DailyProgressPath());
  EXPECT_EQ(LoadDailyProgress(), DailyProgress{});
  EXPECT_TRUE(std::filesystem::is_directory(DailyProgressPath()));
  // With a folder in the way, saving reports failure through its result.
  EXPECT_FALSE(SaveDailyProgress(DailyProgress{}));
}

}  // namespace
