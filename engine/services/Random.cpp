#include "engine/services/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

Random::Random(uint64_t seed) : engine_(seed) {}

void Random::seed(uint64_t seed) { engine_.seed(seed); }

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span =
      static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(minInclusive));
  // Rejecting the lowest (2^64 mod span) draws leaves a multiple of span, so the modulo is unbiased.
  const uint64_t threshold = (0 - span) % span;
  uint64_t draw = engine_();
  while (draw < threshold) draw = engine_();
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::range(float minInclusive, float maxInclusive) {
  const float lo = std::min(minInclusive, maxInclusive);
  const float hi = std::max(minInclusive, maxInclusive);
  // Worked in double so the full float range cannot overflow; std::fma rounds once on every
  // platform, so no compiler contraction can change the result.
  const double span = static_cast<double>(maxInclusive) - static_cast<double>(minInclusive);
  const double result = std::fma(span, static_cast<double>(value()), minInclusive);
  return std::clamp(static_cast<float>(result), lo, hi);
}

float Random::value() {
  // 24 bits fill a float's mantissa exactly; the division is correctly rounded, so the top draw
  // gives exactly 1.
  constexpr uint64_t top = (uint64_t{1} << 24) - 1;
  return static_cast<float>(engine_() >> 40) / static_cast<float>(top);
}

}  // namespace engine
