// The day's level made in slices (see DailyMaker.h).
#include "gen/DailyMaker.h"

#include <stdexcept>

namespace levelgen {

DailyMaker::DailyMaker(const Date& date, Mode mode) : date_(date), mode_(mode) {}
DailyMaker::~DailyMaker() = default;

bool DailyMaker::Step() {
  // For now one slice does it all.
  if (!level_) level_ = MakeDailyLevel(date_, mode_);
  return true;
}

bool DailyMaker::Finished() const { return level_.has_value(); }

const DailyLevel& DailyMaker::Level() const {
  if (!level_) throw std::logic_error("the day's level is not made yet");
  return *level_;
}

}  // namespace levelgen
