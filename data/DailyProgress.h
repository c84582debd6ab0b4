// The player's daily puzzles on disk, beside the main save and apart from it: which day each
// mode's daily was last won, with its carrots, and the streak of days in a row with a win.
#pragma once

#include <array>
#include <string>

// Days are counted from 1970-01-01; -1 is "never".
struct DailyProgress {
  static constexpr int kModes = 3;
  int streak = 0;       // days in a row, ending on lastDay, with at least one daily won
  int bestStreak = 0;   // the longest streak so far
  int lastDay = -1;     // the last day a daily was won
  std::array<int, kModes> wonDay{-1, -1, -1};  // per mode: the last day its daily was won
  std::array<int, kModes> carrots{0, 0, 0};    // per mode: carrots of that win (1..3)
  friend bool operator==(const DailyProgress&, const DailyProgress&) = default;
};

// The streak as it stands on `today`: it lasts while the last win was today or yesterday; a
// missed day ends it.
int StreakOn(const DailyProgress& progress, int today);
// A win of mode's daily on `day`: the streak grows on a new day after yesterday's win, starts
// again at 1 after a missed day, and stays on a second win the same day. A better result the
// same day keeps the most carrots. A day before the last one (the clock set back) changes
// only that mode's carrots when it is its own day, never the streak.
void RecordDailyWin(DailyProgress& progress, int mode, int day, int carrots);

// The file's text, and reading it back strictly: nothing for a damaged text.
std::string WriteDailyProgress(const DailyProgress& progress);
bool ReadDailyProgress(const std::string& text, DailyProgress& out);

// The progress file "daily_progress.txt" in the persistent data folder.
std::string DailyProgressPath();
// Loads the file. A missing file is a new record; a damaged one (unreadable, too large, not
// our text) is logged, kept beside it under a new name (".damaged", ".damaged-2", ...) and
// replaced by a new record written at once; a folder or device in its place is left alone.
DailyProgress LoadDailyProgress();
// Writes the whole file through a temporary file and a rename; false (logged) when it fails.
bool SaveDailyProgress(const DailyProgress& progress);
