/*
 * Checks that animators and particle effects keep a readable record of what they were told to do.
 * Activating the object starts the default clip or effect, later calls change the state, and the
 * tests read back that state, the play counts and the call history.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/ParticleEffect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

TEST(AnimatorTest, RecordsClipsAndParameters) {
  test::UiWorld u;
  GameObject& customer = u.object("Customer");
  customer.setActive(false);
  auto& animator = customer.addComponent<Animator>();
  animator.setDefaultClip("Idle");
  EXPECT_FALSE(animator.isPlaying());
  customer.setActive(true);
  EXPECT_TRUE(animator.isPlaying());
  EXPECT_EQ(animator.currentClip(), "Idle");

  animator.setTrigger("Happy");
  EXPECT_TRUE(animator.isTriggerSet("Happy"));
  EXPECT_TRUE(animator.consumeTrigger("Happy"));
  // Consuming a trigger clears it, so a second attempt finds nothing.
  EXPECT_FALSE(animator.consumeTrigger("Happy"));
  animator.setTrigger("Move");
  animator.resetTrigger("Move");
  EXPECT_FALSE(animator.isTriggerSet("Move"));

  animator.setBool("Walking", true);
  animator.setInteger("Mood", -2);
  animator.setFloat("Speed", 1.5f);
  EXPECT_TRUE(animator.getBool("Walking"));
  EXPECT_EQ(animator.getInteger("Mood"), -2);
  EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 1.5f);
  EXPECT_FALSE(animator.getBool("Unset"));
  EXPECT_EQ(animator.getInteger("Unset"), 0);

  animator.play("Click Item");
  animator.stop();
  EXPECT_FALSE(animator.isPlaying());
  EXPECT_EQ(animator.currentClip(), "Click Item");
  // The default clip started by activation counts as the first play, "Click Item" as the second.
  EXPECT_EQ(animator.playCount(), 2);

  test::LogCapture log;
  // An empty clip name is refused with an error and leaves the current clip, and the history
  // below, as they were.
  animator.play("");
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(animator.currentClip(), "Click Item");

  const auto& h = animator.history();
  // Nine calls: two plays, two triggers set, one reset, a bool, an integer, a float and a stop.
  // Consuming a trigger and the refused play are not recorded.
  ASSERT_EQ(h.size(), 9u);
  EXPECT_EQ(h.front().kind, Animator::CallKind::Play);
  EXPECT_EQ(h.front().name, "Idle");
  EXPECT_EQ(h[5].kind, Animator::CallKind::SetInteger);
  EXPECT_EQ(h[5].value, "-2");
  EXPECT_EQ(h.back().kind, Animator::CallKind::Stop);
}

TEST(AnimatorTest, HistoryKeepsTheLatestCallsWithTheirFrame) {
  test::UiWorld u;
  auto& animator = u.object("Plate").addComponent<Animator>();
  u.world.tick(0.016f);
  for (int i = 0; i < 40; ++i) animator.setInteger("step", i);
  ASSERT_EQ(animator.history().size(), Animator::kHistorySize);
  // Forty calls carry the values 0 to 39. The oldest are dropped first, and 8 to 39 are the 32
  // that remain.
  EXPECT_EQ(animator.history().front().value, "8");
  EXPECT_EQ(animator.history().back().value, "39");
  EXPECT_EQ(animator.history().back().frame, 1);
}

TEST(ParticleEffectTest, PlaysOnActivationStopsOnDeactivationAndCounts) {
  test::UiWorld u;
  GameObject& coins = u.object("CoinsParticles");
  coins.setActive(false);
  auto& auto_ = coins.addComponent<ParticleEffect>();
  auto& manual = coins.addComponent<ParticleEffect>();
  // Has to be set while the object is inactive, since activation is what starts an effect.
  manual.setPlayOnAwake(false);
  EXPECT_FALSE(auto_.isPlaying());

  coins.setActive(true);
  EXPECT_TRUE(auto_.isPlaying());
  EXPECT_FALSE(manual.isPlaying());
  manual.play();
  // Playing an effect that is already playing counts again.
  manual.play();
  EXPECT_EQ(manual.playCount(), 2);
  coins.setActive(false);
  EXPECT_FALSE(auto_.isPlaying());
  EXPECT_FALSE(manual.isPlaying());
  coins.setActive(true);
  // One play for each of the two activations.
  EXPECT_EQ(auto_.playCount(), 2);
}

}  // namespace
}  // namespace engine
