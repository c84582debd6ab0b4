// Makes the day's level a little at a time, so a frame loop can keep drawing while it works:
// each Step() does one bounded slice and says whether the level is ready.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "gen/Daily.h"

namespace levelgen {

class DailyMaker {
 public:
  // Work units (see Generator.h) one Step spends: at most about 4 ms on a desktop, measured
  // by bench/daily over every day of a year.
  static constexpr std::uint64_t kWorkPerStep = 1200;

  DailyMaker(const Date& date, Mode mode, std::uint64_t workPerStep = kWorkPerStep);
  ~DailyMaker();
  DailyMaker(const DailyMaker&) = delete;
  DailyMaker& operator=(const DailyMaker&) = delete;

  // Runs the next slice of the work; true once the level is ready (and on every call after,
  // doing nothing).
  bool Step();
  // Runs one slice, then more while `more()` says the frame has time left for another (the
  // level does not depend on how the work is cut); true once the level is ready.
  bool StepWhile(const std::function<bool()>& more);
  bool Finished() const;
  // The day's level, the same one MakeDailyLevel gives; only once Finished().
  const DailyLevel& Level() const;

 private:
  Date date_;
  LevelPlan plan_;
  DailySeeds seeds_;
  std::uint64_t workPerStep_;
  std::optional<LevelMaker> maker_;  // the generation from the current seed
  std::optional<DailyLevel> level_;
};

}  // namespace levelgen
