// The daily levels of a run of days written as a levels file and a hints file, so the checks
// of the shipped files (lines read back, pools, optimum proven again, hint wins) judge them too.
#pragma once

#include <string>
#include <vector>

#include "gen/Daily.h"
#include "gen/DailyMaker.h"
#include "gen/LevelFiles.h"

struct DailyFiles {
  std::string levels, hints;
  std::vector<levelgen::DailyLevel> made;  // classic days, then yummy, then moving
};

// Each day made in one call, or (sliced) as the game makes it, one DailyMaker step at a time.
inline DailyFiles MakeDailyFiles(const levelgen::Date& first, int days, bool sliced = false) {
  DailyFiles files;
  std::vector<std::string> levelLines, hintLines;
  for (int m = 0; m < levelgen::kModeCount; ++m)
    for (int d = 0; d < days; ++d) {
      const levelgen::Date date = levelgen::DateOfDay(levelgen::DayNumber(first) + d);
      const auto mode = static_cast<levelgen::Mode>(m);
      if (sliced) {
        levelgen::DailyMaker maker(date, mode);
        while (!maker.Step()) {
        }
        files.made.push_back(maker.Level());
      } else {
        files.made.push_back(levelgen::MakeDailyLevel(date, mode));
      }
      levelLines.push_back(levelgen::WriteLevelLine(files.made.back().generated.level));
      hintLines.push_back(levelgen::WriteHintLine(files.made.back().generated.hint));
    }
  files.levels = levelgen::WriteLines(levelLines);
  files.hints = levelgen::WriteLines(hintLines);
  return files;
}
