/*
 * Checks the seeded generator in Random: exact sequences for fixed seeds, the bounds of its
 * integer and float ranges, and how evenly the draws spread. Integer ranges leave out the upper
 * bound, while float ranges allow both. The seeds are fixed, so the statistical checks give the
 * same result on each run and cannot fail by chance.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/services/Random.h"

namespace engine {
namespace {

std::vector<int> draws(Random& random, int count, int lo, int hi) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(random.range(lo, hi));
  return out;
}

// Golden values: a change here means saved replays and seeded tests elsewhere change too.
TEST(Random, SeedGivesTheSameSequenceOnEveryPlatform) {
  Random random(42);
  EXPECT_EQ(draws(random, 10, 0, 100), (std::vector<int>{6, 24, 50, 62, 81, 28, 36, 44, 50, 57}));
  Random floats(42);
  EXPECT_EQ(floats.value(), 0.755155563f);
  EXPECT_EQ(floats.value(), 0.63903141f);
  // A fresh generator with the same seed, so its draws match the two values above: -1 + 2 *
  // 0.755155563 is about 0.5103, and 10 + 10 * 0.63903141 is about 16.3903.
  Random ranged(42);
  EXPECT_EQ(ranged.range(-1.0f, 1.0f), 0.510311127f);
  EXPECT_EQ(ranged.range(10.0f, 20.0f), 16.3903141f);
}

TEST(Random, ReseedingRestartsTheSequenceAndSeedsDiffer) {
  Random a(7);
  const auto first = draws(a, 20, 0, 1000);
  a.seed(7);
  EXPECT_EQ(draws(a, 20, 0, 1000), first);
  Random b(8);
  EXPECT_NE(draws(b, 20, 0, 1000), first);
}

TEST(Random, IntegerRangesStayInsideAndReachEveryValue) {
  struct Case {
    int lo, hi;    // arguments
    int min, max;  // allowed results, inclusive
  };
  // The upper argument is exclusive, so {-3, 3} yields -3 to 2. The last row spans more than an
  // int can count, which would overflow a plain hi - lo.
  const Case cases[] = {
      {0, 1, 0, 0},
      {5, 5, 5, 5},  // empty range gives the minimum
      {7, 3, 7, 7},  // reversed range too
      {-3, 3, -3, 2},
      {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
      {INT_MIN, INT_MIN + 3, INT_MIN, INT_MIN + 2},
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
  };
  Random random(1);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.range(c.lo, c.hi);
      ASSERT_GE(v, c.min) << c.lo << ".." << c.hi;
      ASSERT_LE(v, c.max) << c.lo << ".." << c.hi;
      seen.insert(v);
    }
    // Widened before subtracting because the full int range would overflow. Only small ranges are
    // checked for completeness, as 2000 draws cannot reach every value of a huge one.
    if (static_cast<long long>(c.max) - c.min < 10) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min + 1)) << c.lo << ".." << c.hi;
    }
  }
}

TEST(Random, IntegerDrawsAreUniform) {
  Random random(3);
  std::array<int, 10> counts{};
  for (int i = 0; i < 100000; ++i) ++counts[random.range(0, 10)];
  // 100000 draws over ten values average 10000 each, with a standard deviation of about 95, so 400
  // allows roughly four deviations.
  for (int count : counts) EXPECT_NEAR(count, 10000, 400);
}

TEST(Random, FloatRangesIncludeBothBounds) {
  struct Case {
    float a, b, min, max;
  };
  // In the FLT_MAX row b - a overflows a float to infinity, so the finite check below catches a
  // range computed that way.
  const Case cases[] = {
      {0.0f, 1.0f, 0.0f, 1.0f},
      {2.0f, 2.0f, 2.0f, 2.0f},
      {5.0f, -5.0f, -5.0f, 5.0f},  // reversed bounds
      {-FLT_MAX, FLT_MAX, -FLT_MAX, FLT_MAX},
      {0.1f, 0.2f, 0.1f, 0.2f},
  };
  Random random(5);
  for (const Case& c : cases) {
    for (int i = 0; i < 2000; ++i) {
      const float v = random.range(c.a, c.b);
      ASSERT_TRUE(std::isfinite(v));
      ASSERT_GE(v, c.min) << c.a << ".." << c.b;
      ASSERT_LE(v, c.max) << c.a << ".." << c.b;
    }
  }
  // Each extreme starts at the opposite end, so the first draw replaces it.
  float lowest = 1, highest = 0, sum = 0;
  for (int i = 0; i < 100000; ++i) {
    const float v = random.value();
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    sum += v;
  }
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LE(highest, 1.0f);
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_NEAR(sum / 100000, 0.5f, 0.01f);
}

}  // namespace
}  // namespace engine
