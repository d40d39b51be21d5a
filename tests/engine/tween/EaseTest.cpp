/*
 * Checks easing curves at points that can be computed by hand, at both ends for each curve, and by
 * name lookup.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct Checkpoint {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, CurvesPassThroughKnownPoints) {
  // In and Out variants mirror each other: InBack at 0.5 is 1 - 1.0876975 and InBounce is 1 -
  // 0.765625. The Back curves leave the range 0 to 1 on purpose, and so does OutElastic.
  const Checkpoint cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutSine, 1.0f / 3.0f, 0.5f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 1.0f, 1.0f},        {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, 1e-4f) << easeName(c.ease) << " at " << c.t;
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on the enumerators running without gaps from 0 to `InOutBounce`. A curve added after
  // that one would not be visited until this bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto e = static_cast<Ease>(i);
    // Compared exactly, because a finished tween should rest on its end value. The bare
    // exponential formula 2^(10t - 10) would give about 0.001 here.
    EXPECT_EQ(evaluate(e, 0.0f), 0.0f) << easeName(e);
    EXPECT_EQ(evaluate(e, 1.0f), 1.0f) << easeName(e);
    EXPECT_EQ(evaluate(e, -3.0f), 0.0f) << easeName(e);  // clamped
    EXPECT_EQ(evaluate(e, 7.0f), 1.0f) << easeName(e);
    EXPECT_EQ(easeFromName(easeName(e)), e);
  }
}

TEST(Ease, NamesIgnoreCaseAndTheEasePrefix) {
  EXPECT_EQ(easeFromName("easeOutBack"), Ease::OutBack);
  EXPECT_EQ(easeFromName("linear"), Ease::Linear);
  EXPECT_EQ(easeFromName("OutQuad"), Ease::OutQuad);
  EXPECT_EQ(easeFromName("EASEINOUTSINE"), Ease::InOutSine);
  EXPECT_EQ(easeFromName("easeinoutelastic"), Ease::InOutElastic);
  EXPECT_FALSE(easeFromName("spring"));
  // The prefix alone leaves no curve name, so nothing matches.
  EXPECT_FALSE(easeFromName("ease"));
  EXPECT_FALSE(easeFromName(""));
}

}  // namespace
}  // namespace engine
