// A whole leap year of daily levels in every mode: each sound and its bounds the proven
// optimum, the same on a second run made in slices as the game makes it, and harder on
// average from Monday to Sunday.
#include <gtest/gtest.h>

#include <array>

#include "gen/DailyMaker.h"
#include "gen/Verify.h"
#include "tests/daily/DailyFiles.h"

using namespace levelgen;

namespace {

constexpr int kDays = 366;
constexpr Date kFirst{2028, 1, 1};

TEST(DailyYear, EveryDayIsSoundTheSameSlicedAndHarderFromMondayToSunday) {
  const DailyFiles first = MakeDailyFiles(kFirst, kDays);
  // Read back, pools, the optimum found again from the level alone, the hint replayed to a win
  // with three carrots, moving levels won under the timing model.
  EXPECT_EQ(VerifyFiles(first.levels, first.hints, kDays), std::vector<std::string>{});

  const DailyFiles second = MakeDailyFiles(kFirst, kDays, true);
  EXPECT_EQ(second.levels, first.levels);
  EXPECT_EQ(second.hints, first.hints);

  for (int m = 0; m < kModeCount; ++m) {
    std::array<int, 7> total{}, count{};
    int exact = 0;
    for (int d = 0; d < kDays; ++d) {
      const DailyLevel& level = first.made[static_cast<std::size_t>(m * kDays + d)];
      const std::size_t w = static_cast<std::size_t>(Weekday(level.date));
      total[w] += level.generated.optimum;
      ++count[w];
      exact += level.generated.exact;
      // Even a day that missed its target stays within one move of it.
      EXPECT_LE(std::abs(level.generated.optimum - DailyPlan(level.date, static_cast<Mode>(m)).targetMoves), 1)
          << ModeName(static_cast<Mode>(m)) << " " << DateText(level.date);
    }
    EXPECT_GE(exact * 10, kDays * 9) << ModeName(static_cast<Mode>(m)) << ": most days hit their target";
    for (std::size_t w = 1; w < 7; ++w)
      EXPECT_LT(total[w - 1] * count[w], total[w] * count[w - 1])
          << ModeName(static_cast<Mode>(m)) << ": weekday " << w << " is not harder than the day before";
  }
}

// The days of the year that take longest, cut after every few units of work.
TEST(DailyYear, TheLongestDaysInTheSmallestSlicesAreTheSame) {
  const struct {
    Date date;
    Mode mode;
  } kLongest[] = {{{2028, 1, 15}, Mode::Classic}, {{2028, 7, 16}, Mode::Yummy}, {{2028, 8, 20}, Mode::Moving}};
  for (const auto& day : kLongest) {
    SCOPED_TRACE(DateText(day.date) + " " + ModeName(day.mode));
    const DailyLevel whole = MakeDailyLevel(day.date, day.mode);
    DailyMaker maker(day.date, day.mode, 3);
    while (!maker.Step()) {
    }
    EXPECT_EQ(WriteLevelLine(maker.Level().generated.level), WriteLevelLine(whole.generated.level));
    EXPECT_EQ(WriteHintLine(maker.Level().generated.hint), WriteHintLine(whole.generated.hint));
  }
}

}  // namespace
