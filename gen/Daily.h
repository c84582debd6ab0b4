// The day's level: generated from a calendar date and a mode alone, so every player on every
// platform gets the same puzzle that day; the weekday sets how hard it is (Monday easiest,
// Sunday hardest).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Random.h"
#include "gen/Generator.h"

namespace levelgen {

// A calendar date (proleptic Gregorian).
struct Date {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  friend bool operator==(const Date&, const Date&) = default;
};

// Reads "YYYY-MM-DD" (years 1970..9999); nothing for a malformed or impossible date.
std::optional<Date> ParseDate(const std::string& text);
std::string DateText(const Date& date);  // "YYYY-MM-DD"
// Days since 1970-01-01, and back.
int DayNumber(const Date& date);
Date DateOfDay(int dayNumber);
// 0 for Monday ... 6 for Sunday.
int Weekday(const Date& date);

// What the day's level asks of the generator: the weekday picks a step of the mode's curve.
LevelPlan DailyPlan(const Date& date, Mode mode);

// The day's level, its proven minimum (the solver's optimum, also its three-carrot bound) and
// the solver's solution as its hint.
struct DailyLevel {
  Date date;
  GeneratedLevel generated;
};

// Limits of one daily generation: fewer candidates than the shipped set, so that the worst day
// stays quick on a phone.
GeneratorLimits DailyLimits();

// The same date and mode give the same level everywhere: the seed comes from the engine's
// PCG32 stream seeded with the day and the mode, and the generator makes its choices with
// whole numbers only.
DailyLevel MakeDailyLevel(const Date& date, Mode mode);

// The generator seeds a day tries in turn: a seed that yields nothing at all (no candidate had
// the plan's features) is followed by the next one of the same stream.
class DailySeeds {
 public:
  DailySeeds(const Date& date, Mode mode);
  std::uint64_t Next();

 private:
  eng::Random rng_;
};

}  // namespace levelgen
