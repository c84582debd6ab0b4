// The day's level: the calendar it is keyed on, the weekday's difficulty, and the level itself
// pinned for a few dates, so a platform or library that chose differently is caught.
#include "gen/Daily.h"

#include <gtest/gtest.h>

#include "gen/Verify.h"
#include "tests/daily/DailyFiles.h"

using namespace levelgen;

namespace {

TEST(DailyDate, ReadsOnlyRealDates) {
  const struct {
    const char* text;
    bool valid;
  } kCases[] = {
      {"2026-12-25", true},  {"2028-02-29", true},  {"2000-02-29", true},  {"1970-01-01", true},
      {"2027-02-29", false}, {"1900-02-29", false}, {"2026-13-01", false}, {"2026-04-31", false},
      {"2026-00-10", false}, {"2026-1-5", false},   {"2026/12/25", false}, {"2026-12-25x", false},
      {"1969-12-31", false}, {"", false},           {"20a6-12-25", false},
  };
  for (const auto& c : kCases) {
    const std::optional<Date> d = ParseDate(c.text);
    EXPECT_EQ(d.has_value(), c.valid) << c.text;
    if (d) {
      EXPECT_EQ(DateText(*d), c.text);
    }
  }
}

TEST(DailyDate, CountsDaysAndWeekdays) {
  EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(DayNumber({2000, 3, 1}), 11017);
  EXPECT_EQ(Weekday({1970, 1, 1}), 3);    // a Thursday
  EXPECT_EQ(Weekday({2026, 12, 25}), 4);  // a Friday
  EXPECT_EQ(Weekday({2028, 2, 28}), 0);   // a Monday
  for (int day = 0; day < 3000000; day += 997) EXPECT_EQ(DayNumber(DateOfDay(day)), day) << day;
  // The next day is always one more, across month, year and leap-day ends.
  for (const Date& d : {Date{2028, 2, 28}, Date{2028, 2, 29}, Date{2027, 12, 31}, Date{2100, 2, 28}}) {
    const Date next = DateOfDay(DayNumber(d) + 1);
    EXPECT_TRUE(next.day == d.day + 1 || next.day == 1) << DateText(d);
    EXPECT_EQ(ParseDate(DateText(next)), next);
  }
}

TEST(DailyPlan, AsksMoreFromMondayToSunday) {
  for (int m = 0; m < kModeCount; ++m) {
    const Date monday{2028, 2, 28};
    int previous = 0;
    for (int w = 0; w < 7; ++w) {
      const LevelPlan plan = DailyPlan(DateOfDay(DayNumber(monday) + w), static_cast<Mode>(m));
      EXPECT_GT(plan.targetMoves, previous) << ModeName(static_cast<Mode>(m)) << " weekday " << w;
      EXPECT_FALSE(plan.passedPiece);
      previous = plan.targetMoves;
    }
  }
}

// One week of every mode: sound by every check of the shipped files, its bounds the proven
// optimum, and the same again on a second run.
TEST(DailyLevel, AWeekIsSoundAndTheSameOnASecondRun) {
  const DailyFiles first = MakeDailyFiles({2028, 2, 28}, 7);
  EXPECT_EQ(VerifyFiles(first.levels, first.hints, 7), std::vector<std::string>{});
  for (const DailyLevel& d : first.made) {
    EXPECT_EQ(d.generated.level.movesForThreeMrkvas, d.generated.level.mode == Mode::Yummy ? 0 : d.generated.optimum);
    EXPECT_FALSE(d.generated.level.tiles.empty());
  }
  const DailyFiles second = MakeDailyFiles({2028, 2, 28}, 7);
  EXPECT_EQ(second.levels, first.levels);
  EXPECT_EQ(second.hints, first.hints);
}

// The exact lines of a few days: what every player's device must make.
TEST(DailyLevel, IsPinnedForEveryPlatform) {
  const struct {
    Date date;
    Mode mode;
    const char* level;
    const char* hint;
  } kPinned[] = {
      {{2026, 12, 25}, Mode::Classic, "05121500210430000500511511100511531431411411411431521110501401431310511531111111130", "0070120111160210223172112122083093042"},
      {{2027, 1, 4}, Mode::Yummy, "1407131400110501000511210521520400330431510400120431530520", "1011050090130"},
      {{2027, 1, 10}, Mode::Moving, "25101306421511521131421500411230131521531511130300421501411521521000530411431511531", "2240231182243230181221211162173"},
  };
  for (const auto& p : kPinned) {
    const DailyLevel d = MakeDailyLevel(p.date, p.mode);
    EXPECT_EQ(WriteLevelLine(d.generated.level), p.level) << DateText(p.date);
    EXPECT_EQ(WriteHintLine(d.generated.hint), p.hint) << DateText(p.date);
  }
}

}  // namespace
