// A small seeded random source for the sound generator: the same seed gives the same sounds on
// every run and every machine, which keeps the shipped files reproducible.
#pragma once

#include <cstdint>

namespace soundgen {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

  // The next raw 64-bit value (xorshift64*).
  std::uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  // Uniform in [-1, 1): white noise.
  double Bipolar() { return 2.0 * Uniform() - 1.0; }

 private:
  std::uint64_t state_;
};

}  // namespace soundgen
