// The game's uniform random source: seedable and the same on every platform (our own PCG32
// generator and our own mapping to ranges, not the standard library's distributions, whose
// results differ between library implementations).
#pragma once

#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { InitState(seed); }
  // Restarts the sequence; the same seed gives the same numbers.
  void InitState(std::uint64_t seed);

  // An integer in [a, b); a when b <= a.
  int Range(int a, int b);
  // A float in [a, b] (either order), both ends included.
  float Range(float a, float b);
  // A float in [0, 1], both ends included.
  float Value();
  // The next raw 32 bits.
  std::uint32_t Next();

 private:
  std::uint64_t state_ = 0;
};

}  // namespace eng
