#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/FillGeometry.h"

namespace engine {
namespace {

float area(const std::vector<Vec2>& t) {
  float sum = 0.0f;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    sum += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                     (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) *
           0.5f;
  }
  return sum;
}

bool covers(const std::vector<Vec2>& t, Vec2 p) {
  auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const float d1 = side(t[i], t[i + 1], p), d2 = side(t[i + 1], t[i + 2], p), d3 = side(t[i + 2], t[i], p);
    const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    if (!(negative && positive)) return true;
  }
  return false;
}

struct FillCase {
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  Vec2 inside;   // a point the fill shows
  Vec2 outside;  // a point it does not
};

class FillShapes : public ::testing::TestWithParam<FillCase> {};

// Amounts are multiples of 1/8 (45 degrees), where a radial fill's share of the square's area
// equals its share of the turn.
TEST_P(FillShapes, ShowTheAmountFromTheOriginInTheSweepDirection) {
  const auto& c = GetParam();
  const auto triangles = FillGeometry::triangles(c.method, c.origin, c.clockwise, c.amount);
  EXPECT_NEAR(area(triangles), c.amount, 1e-4f);
  EXPECT_TRUE(covers(triangles, c.inside));
  EXPECT_FALSE(covers(triangles, c.outside));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, FillShapes,
    ::testing::Values(
        FillCase{FillMethod::Horizontal, 0, true, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},  // from the left
        FillCase{FillMethod::Horizontal, 1, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},  // from the right
        FillCase{FillMethod::Vertical, 0, true, 0.25f, {0.5f, 0.1f}, {0.5f, 0.5f}},   // from the bottom
        FillCase{FillMethod::Vertical, 1, true, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},   // from the top
        // Radial: a quarter from the top, clockwise, is the top-right quarter of the square.
        FillCase{FillMethod::Radial360, 2, true, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
        FillCase{FillMethod::Radial360, 2, false, 0.25f, {0.2f, 0.8f}, {0.8f, 0.8f}},
        FillCase{FillMethod::Radial360, 0, true, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},    // bottom, clockwise
        FillCase{FillMethod::Radial360, 1, true, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},     // right: lower half
        FillCase{FillMethod::Radial360, 3, true, 0.875f, {0.9f, 0.1f}, {0.2f, 0.45f}},  // left, most of it
        FillCase{FillMethod::Radial360, 7, true, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}}));  // bad origin: bottom

TEST(FillGeometry, WholeOrNothingAtTheEnds) {
  for (const auto method :
       {FillMethod::None, FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
    EXPECT_NEAR(area(FillGeometry::triangles(method, 0, true, 1.0f)), 1.0f, 1e-5f);
    EXPECT_TRUE(FillGeometry::triangles(method, 0, true, 0.0f).empty());
    EXPECT_TRUE(FillGeometry::triangles(method, 0, true, std::numeric_limits<float>::quiet_NaN()).empty());
  }
  // No fill method draws whole whatever the amount says.
  EXPECT_NEAR(area(FillGeometry::triangles(FillMethod::None, 0, true, 0.4f)), 1.0f, 1e-5f);
}

TEST(FillGeometry, RadialFillGrowsSteadilyThroughEveryCorner) {
  for (int origin = 0; origin < 4; ++origin) {
    for (const bool clockwise : {true, false}) {
      float previous = 0.0f;
      for (int step = 1; step < 100; ++step) {
        const float amount = static_cast<float>(step) / 100.0f;
        const float shown = area(FillGeometry::triangles(FillMethod::Radial360, origin, clockwise, amount));
        EXPECT_GT(shown, previous) << "origin " << origin << " amount " << amount;
        previous = shown;
      }
      for (int eighth = 1; eighth < 8; ++eighth) {
        const float amount = static_cast<float>(eighth) / 8.0f;
        EXPECT_NEAR(area(FillGeometry::triangles(FillMethod::Radial360, origin, clockwise, amount)), amount,
                    1e-4f);
      }
    }
  }
}

}  // namespace
}  // namespace engine
