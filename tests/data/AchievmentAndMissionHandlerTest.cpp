/*
 * Drives the achievement counters against a test world's preferences. Calling a counter with an
 * amount adds to the value stored under its display name, and calling it without one reads the
 * total back. The fixture creates its handler before a test body runs, so that one is the
 * registered instance.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/AchievmentAndMissionHandler.h"
#include "data/GameConstants.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

namespace {

class Achievements : public ::testing::Test {
 protected:
  engine::testing::TestWorld t;
  AchievmentAndMissionHandler& counters =
      t.world().createObject("Achievements").addComponent<AchievmentAndMissionHandler>();
};

TEST_F(Achievements, CountersAddUnderTheAchievementsDisplayName) {
  for (int i = 0; i < 3; ++i) counters.BEING_LAZY(1);
  EXPECT_EQ(t.prefs().getInt("Being Lazy"), 3);
  EXPECT_EQ(counters.BEING_LAZY(), 3);

  counters.CUSTOMER_SATISFACTION(35);
  counters.REWARDED_CHEF(35);
  counters.GOOD_DAY(1);
  counters.HOT_SUMMER_COLD_WINTER(1);
  EXPECT_EQ(t.prefs().getInt("Customers Satisfaction"), 35);
  EXPECT_EQ(t.prefs().getInt("Rewarded Chef"), 35);
  EXPECT_EQ(t.prefs().getInt("Good Day!"), 1);
  EXPECT_EQ(t.prefs().getInt("Hot Summer/Cold Winter"), 1);
}

TEST_F(Achievements, ACounterStopsAtTheLargestInteger) {
  // One below the limit plus 5 would overflow an int, so the sum has to be clamped.
  t.prefs().setInt(GameConstants::Food_on_Fire, INT_MAX - 1);
  counters.FOOD_ON_FIRE(5);
  EXPECT_EQ(counters.FOOD_ON_FIRE(), INT_MAX);
}

TEST_F(Achievements, ALaterHandlerDestroysItself) {
  auto& second = t.world().createObject("Achievements 2").addComponent<AchievmentAndMissionHandler>();
  // The Ref turns empty once the component is destroyed; the plain reference must not be used
  // after the frame.
  engine::Ref<AchievmentAndMissionHandler> secondRef(second);
  t.advanceFrames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(AchievmentAndMissionHandler::instance.get(), &counters);
}

}  // namespace
