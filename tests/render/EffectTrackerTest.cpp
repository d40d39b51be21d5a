/*
 * Checks the scale pulse given to animators and the sparkles given to particle effects. The tests
 * pass the time into each call, and a pulse begins at the call that first notices a new clip or
 * trigger, not when it was set. So a test calls once to register the change and again, slightly
 * later, to read the pulse.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/EffectTracker.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleEffect.h"

namespace engine {
namespace {

class EffectTrackerTest : public ::testing::Test {
 protected:
  World world;
  // Created from world, so it has to stay declared after it.
  GameObject& object = world.createObject("Thing");
  EffectTracker tracker;
};

TEST_F(EffectTrackerTest, AnimatorPulsesWhenAClipStartsAndSettles) {
  auto& animator = object.addComponent<Animator>();
  EXPECT_FLOAT_EQ(tracker.pulseScale(animator, 0.0), 1.0f);

  animator.play("Serve");
  animator.stop();                                              // no breathing, so the pulse alone shows
  EXPECT_NEAR(tracker.pulseScale(animator, 1.0), 1.0f, 1e-6f);  // the pulse starts now
  // Having started at 1.0, the pulse peaks halfway through kPulseSeconds and is back at rest just
  // after its end.
  EXPECT_NEAR(tracker.pulseScale(animator, 1.0 + EffectTracker::kPulseSeconds / 2),
              1.0f + EffectTracker::kPulseAmount, 1e-4f);
  EXPECT_FLOAT_EQ(tracker.pulseScale(animator, 1.0 + EffectTracker::kPulseSeconds + 0.01), 1.0f);
}

TEST_F(EffectTrackerTest, TriggersAreConsumedAndPulse) {
  auto& animator = object.addComponent<Animator>();
  // Shows the tracker the animator at rest, so the trigger set next is the change it notices.
  tracker.pulseScale(animator, 0.0);
  animator.setTrigger("Happy");
  tracker.pulseScale(animator, 2.0);
  EXPECT_FALSE(animator.isTriggerSet("Happy"));
  EXPECT_GT(tracker.pulseScale(animator, 2.1), 1.05f);

  // Set again later, it pulses again.
  animator.setTrigger("Happy");
  tracker.pulseScale(animator, 5.0);
  EXPECT_FALSE(animator.isTriggerSet("Happy"));
  EXPECT_GT(tracker.pulseScale(animator, 5.1), 1.05f);
}

TEST_F(EffectTrackerTest, ParticleEffectSparklesOnlyWhilePlaying) {
  auto& effect = object.addComponent<ParticleEffect>();
  effect.stop();
  EXPECT_TRUE(tracker.sparkles(effect, 0.0).empty());

  effect.play();
  const auto burst = tracker.sparkles(effect, 0.3);
  ASSERT_EQ(burst.size(), static_cast<std::size_t>(EffectTracker::kSparkles));
  float brightest = 0.0f;
  for (const auto& s : burst) {
    brightest = std::max(brightest, s.alpha);
    EXPECT_GE(s.at.x, -0.1f);
    EXPECT_LE(s.at.x, 1.1f);
  }
  EXPECT_GT(brightest, 0.5f);
  // The same moment gives the same sparkles.
  EXPECT_EQ(tracker.sparkles(effect, 0.3)[3].at, burst[3].at);

  effect.stop();
  EXPECT_TRUE(tracker.sparkles(effect, 0.4).empty());
}

TEST_F(EffectTrackerTest, ForgetsWhatIsGone) {
  auto& other = world.createObject("Other");
  tracker.pulseScale(other.addComponent<Animator>(), 0.0);
  tracker.sparkles(object.addComponent<ParticleEffect>(), 0.0);
  EXPECT_EQ(tracker.tracked(), 2u);
  other.destroy();
  // The world removes the destroyed object before the tracker sweeps its own entries. The effect
  // on the living object stays, so 2 becomes 1.
  world.sweepDestroyed();
  tracker.sweep();
  EXPECT_EQ(tracker.tracked(), 1u);
}

}  // namespace
}  // namespace engine
