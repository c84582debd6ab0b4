// Makes the day's level a little at a time, so a frame loop can keep drawing while it works:
// each Step() does one bounded slice and says whether the level is ready.
#pragma once

#include <memory>
#include <optional>

#include "gen/Daily.h"

namespace levelgen {

class DailyMaker {
 public:
  DailyMaker(const Date& date, Mode mode);
  ~DailyMaker();
  DailyMaker(const DailyMaker&) = delete;
  DailyMaker& operator=(const DailyMaker&) = delete;

  // Runs the next slice of the work; true once the level is ready (and on every call after).
  bool Step();
  bool Finished() const;
  // The day's level, the same one MakeDailyLevel gives; only once Finished().
  const DailyLevel& Level() const;

 private:
  Date date_;
  Mode mode_;
  std::optional<DailyLevel> level_;
};

}  // namespace levelgen
