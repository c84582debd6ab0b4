// PCG32 (O'Neill's permuted congruential generator) and the range mappings on top of it.
#include "engine/Random.h"

#include <algorithm>

namespace eng {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

}  // namespace

void Random::InitState(std::uint64_t seed) {
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Random::Next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(a + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps: exactly representable, 0 and 1 both reachable.
  return static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float a, float b) {
  const float v = a + (b - a) * Value();
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace eng
