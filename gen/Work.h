// Work counted in fixed units instead of time, so that a generation cut into slices stops at
// the same points, and gives the same level, on every machine.
#pragma once

#include <cstdint>
#include <limits>

namespace levelgen {

// What one slice may still spend. A piece of work that cannot be cut is started while any
// budget is left and charged in full, so a slice overruns by at most one such piece.
class WorkBudget {
 public:
  static constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();
  explicit WorkBudget(std::uint64_t units) : left_(units) {}
  bool Spent() const { return left_ == 0; }
  void Spend(std::uint64_t units) {
    left_ = units >= left_ ? 0 : left_ - units;
    spent_ += units;
  }
  std::uint64_t Left() const { return left_; }
  std::uint64_t SpentSoFar() const { return spent_; }

 private:
  std::uint64_t left_;
  std::uint64_t spent_ = 0;
};

}  // namespace levelgen
