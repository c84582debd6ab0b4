// The day's level from its date: calendar arithmetic, the weekday's plan and the seed.
#include "gen/Daily.h"

#include <cstdio>

#include "gen/Curve.h"

namespace levelgen {

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The curve step each weekday plays, Monday first, per mode: chosen so that the optimum asked
// for grows every day of the week (most end in 3, where the curve's pattern within ten levels
// adds nothing), and none is a moving level that needs a passed piece (those take the longest
// to find).
constexpr int kWeekdayStep[kModeCount][7] = {
    {33, 63, 93, 123, 153, 183, 213},  // classic: 5 .. 13 moves
    {33, 63, 93, 123, 133, 153, 213},  // yummy: 4 .. 11
    {33, 63, 93, 123, 153, 203, 237},  // moving: 4 .. 10
};

}  // namespace

std::optional<Date> ParseDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  auto number = [&](std::size_t from, std::size_t count) {
    int v = 0;
    for (std::size_t i = from; i < from + count; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const Date d{number(0, 4), number(5, 2), number(8, 2)};
  if (d.year < 1970 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month))
    return std::nullopt;
  return d;
}

std::string DateText(const Date& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// Days from the civil date, in whole numbers (eras of 400 years).
int DayNumber(const Date& date) {
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const int era = y / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date DateOfDay(int dayNumber) {
  const int z = dayNumber + 719468;
  const int era = z / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  return Date{yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// 1970-01-01 was a Thursday.
int Weekday(const Date& date) { return (DayNumber(date) + 3) % 7; }

LevelPlan DailyPlan(const Date& date, Mode mode) {
  LevelPlan plan = PlanFor(mode, kWeekdayStep[static_cast<int>(mode)][Weekday(date)]);
  plan.special = false;
  // A shortcut past the carrots is rare among candidates: asking for one makes the day's
  // optimum miss its target too often for the weekdays to stay in order.
  plan.tempting = false;
  return plan;
}

GeneratorLimits DailyLimits() {
  GeneratorLimits limits;
  limits.attempts = 120;
  return limits;
}

DailySeeds::DailySeeds(const Date& date, Mode mode)
    : rng_(static_cast<std::uint64_t>(DayNumber(date)) * 3u + static_cast<std::uint64_t>(mode)) {}

std::uint64_t DailySeeds::Next() {
  const std::uint64_t high = rng_.Next();
  return (high << 32) | rng_.Next();
}

DailyLevel MakeDailyLevel(const Date& date, Mode mode) {
  const LevelPlan plan = DailyPlan(date, mode);
  DailySeeds seeds(date, mode);
  for (;;)
    if (std::optional<GeneratedLevel> level = GenerateLevel(plan, seeds.Next(), DailyLimits()))
      return DailyLevel{date, *level};
}

}  // namespace levelgen
