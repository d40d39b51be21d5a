#pragma once

#include <algorithm>
#include <limits>

// Saved totals and counters are 32-bit; sums that would overflow stop at the limit instead.
inline int saturatingAdd(int value, long long delta) {
  const long long sum = static_cast<long long>(value) + delta;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
