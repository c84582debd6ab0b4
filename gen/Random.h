// A small seeded random source of our own, so that the same seed gives the same levels with
// every standard library (their distributions differ).
#pragma once

#include <cstdint>

namespace levelgen {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // A seed for an independent stream, derived from a few numbers (mode, level, attempt).
  static std::uint64_t Derive(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0) {
    Random r(seed ^ Scramble(a + 0x9e3779b97f4a7c15ull * (b + 1) + 0xbf58476d1ce4e5b9ull * (c + 1)));
    return r.Next();
  }
  // splitmix64: every seed, even 0, gives a good stream.
  std::uint64_t Next() { return Scramble(state_ += 0x9e3779b97f4a7c15ull); }
  // A whole number in [0, n), n > 0.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // A whole number in [lo, hi].
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // True with the chance percent / 100.
  bool Percent(int percent) { return Below(100) < percent; }

 private:
  static std::uint64_t Scramble(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

}  // namespace levelgen
