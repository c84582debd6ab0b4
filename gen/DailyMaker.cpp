// The day's level made in slices (see DailyMaker.h).
#include "gen/DailyMaker.h"

#include <algorithm>
#include <stdexcept>

namespace levelgen {

DailyMaker::DailyMaker(const Date& date, Mode mode, std::uint64_t workPerStep)
    : date_(date),
      plan_(DailyPlan(date, mode)),
      seeds_(date, mode),
      workPerStep_(std::max<std::uint64_t>(workPerStep, 1)) {}
DailyMaker::~DailyMaker() = default;

bool DailyMaker::Step() {
  if (level_) return true;
  WorkBudget budget(workPerStep_);
  while (!budget.Spent()) {
    // Seeds are tried in the order MakeDailyLevel tries them, so the level is the same.
    if (!maker_) maker_.emplace(plan_, seeds_.Next(), DailyLimits());
    if (!maker_->Run(budget)) break;
    if (const std::optional<GeneratedLevel>& made = maker_->Result()) level_ = DailyLevel{date_, *made};
    maker_.reset();
    if (level_) return true;
  }
  return false;
}

bool DailyMaker::StepWhile(const std::function<bool()>& more) {
  while (!Step())
    if (!more()) return false;
  return true;
}

bool DailyMaker::Finished() const { return level_.has_value(); }

const DailyLevel& DailyMaker::Level() const {
  if (!level_) throw std::logic_error("the day's level is not made yet");
  return *level_;
}

}  // namespace levelgen
