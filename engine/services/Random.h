#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Seedable random source. The engine is std::mt19937_64, whose output the standard fixes, and the
// mapping to ranges is done here rather than by std::uniform_*_distribution (which differs between
// standard libraries), so a seed gives the same sequence on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 0);

  void seed(uint64_t seed);

  // Uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  int range(int minInclusive, int maxExclusive);
  // Uniform float between the two bounds, both included; the bounds may come in either order.
  float range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1], both ends included.
  float value();

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
