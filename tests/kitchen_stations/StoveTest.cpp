// The stove base: its reset stops a running cook or burn for good, and a cooking item leaves its
// stove through it.

#include <gtest/gtest.h>

#include "data/AchievmentAndMissionHandler.h"
#include "engine/testing/TestWorld.h"
#include "tests/kitchen_stations/StationDoubles.h"

namespace kitchen_test {
namespace {

struct StoveRig {
  engine::testing::TestWorld t;
  AchievmentAndMissionHandler& achievements = make<AchievmentAndMissionHandler>(t.world(), "Achievements");
  ChainSteakStove& stove = make<ChainSteakStove>(t.world(), "Stove");
  engine::GameObject& timer = stove.gameObject().createChild("Timer");
  // Must be the timer's first child: ChainSteakStove looks for the fill picture at child(0).
  engine::GameObject& fill = timer.createChild("Fill");
  engine::GameObject& smokeCooking = stove.gameObject().createChild("Smoke0");
  engine::GameObject& smokeBurnt = stove.gameObject().createChild("Smoke1");

  StoveRig() {
    timer.addComponent<engine::Image>();
    fill.addComponent<engine::Image>();
    timer.setActive(false);
    stove.timer = engine::Ref<engine::GameObject>(&timer);
    stove.smoke = {engine::Ref<engine::GameObject>(&smokeCooking),
                   engine::Ref<engine::GameObject>(&smokeBurnt)};
    stove.isFree = true;
    // Cooking ends 2 seconds after getItem and burning 3 seconds later, at 5. The times the tests
    // advance by are chosen around these two points.
    stove.timeOfStoveForCook = 2.0f;
    stove.timeOfStoveForBurn = 3.0f;
  }

  // The picture on the item itself is required: the stove fades it, and the end of that fade is
  // what runs the cooked step.
  CookingItem& copy(const std::string& name) {
    engine::GameObject& o = t.world().createObject(name);
    o.addComponent<engine::Image>();
    o.createChild("Cooked").addComponent<engine::Image>();
    return o.addComponent<Table1_Steak>();
  }
};

TEST(StoveReset, FreeingAStoveMidCookNeverReachesTheCookedStep) {
  StoveRig r;
  CookingItem& first = r.copy("First");
  r.stove.getItem(&first.gameObject());
  r.t.advanceGame(1.0);
  // Timer and smoke are put into a state the reset has to undo; otherwise the checks below could
  // pass without it.
  r.timer.setLocalScale({0.8f, 0.8f});
  r.smokeCooking.setActive(true);

  // The item finds its stove through occupiesStove, which getItem set.
  first.doFreeStove();

  EXPECT_TRUE(r.stove.isFree);
  EXPECT_FALSE(r.stove.itemOnStove);
  EXPECT_FALSE(first.occupiesStove);
  EXPECT_TRUE(first.isClickable);
  EXPECT_FALSE(r.timer.activeSelf());
  EXPECT_FLOAT_EQ(r.timer.localScale().x, 0.7f);
  EXPECT_FALSE(r.smokeCooking.activeSelf());
  // A second copy takes the stove at once; the first chain must not cook it early.
  CookingItem& second = r.copy("Second");
  r.stove.getItem(&second.gameObject());
  // The clock is now at 2.5. First's cook would have ended at 2.0, while Second, started at 1.0,
  // is due at 3.0, so no cooked step may have run. The next 0.6 passes that point.
  r.t.advanceGame(1.5);
  EXPECT_EQ(r.stove.cookedSteps, 0);
  EXPECT_FALSE(first.isCooked);
  EXPECT_FALSE(second.isCooked);
  r.t.advanceGame(0.6);
  EXPECT_EQ(r.stove.cookedSteps, 1);
  EXPECT_TRUE(second.isCooked);
}

TEST(StoveReset, FreeingAStoveDuringTheBurnStopsTheBurn) {
  StoveRig r;
  CookingItem& item = r.copy("Item");
  r.stove.getItem(&item.gameObject());
  // One second into the burn, which would end at 5.0. The later advance runs to 8.0, well past it.
  r.t.advanceGame(3.0);
  ASSERT_TRUE(item.isCooked);

  item.doFreeStove();  // plated during its burn phase
  r.t.advanceGame(5.0);

  EXPECT_EQ(r.stove.burntSteps, 0);
  EXPECT_FALSE(item.isBurnt);
  EXPECT_EQ(r.achievements.FOOD_ON_FIRE(), 0);
}

TEST(StoveReset, AnItemLeftOnItsStoveBurnsAndCountsForTheAchievement) {
  StoveRig r;
  CookingItem& item = r.copy("Item");
  r.stove.getItem(&item.gameObject());
  // Just past the full chain of 2 + 3 seconds, with nobody taking the item off.
  r.t.advanceGame(5.2);
  EXPECT_TRUE(item.isBurnt);
  EXPECT_EQ(r.achievements.FOOD_ON_FIRE(), 1);
}

TEST(StoveReset, FreeingAnEmptyStoveOnlyResetsItsTimerAndSmoke) {
  StoveRig r;
  // Marked busy with no item on it, so the reset has to work with itemOnStove empty.
  r.stove.isFree = false;
  r.timer.setActive(true);
  r.timer.setLocalScale({1.3f, 1.3f});
  r.smokeBurnt.setActive(true);

  r.stove.doFreeStoves();

  EXPECT_TRUE(r.stove.isFree);
  EXPECT_FALSE(r.stove.hasDoneCook);
  EXPECT_FALSE(r.timer.activeSelf());
  EXPECT_FLOAT_EQ(r.timer.localScale().y, 0.7f);
  EXPECT_FALSE(r.smokeBurnt.activeSelf());
}

TEST(CookingItemLeavesStove, OnNoStoveItOnlyBecomesClickable) {
  StoveRig r;
  CookingItem& item = r.copy("Item");
  // The item was never placed here. The stove is marked busy only so that a wrongful freeing would
  // show.
  r.stove.isFree = false;
  item.disableTouch();
  EXPECT_FALSE(item.isClickable);

  item.doFreeStove();

  EXPECT_TRUE(item.isClickable);
  EXPECT_FALSE(r.stove.isFree);
}

TEST(CookingItemLeavesStove, AStaleLinkDoesNotFreeTheStoveForAnotherItem) {
  StoveRig r;
  CookingItem& gone = r.copy("Gone");
  CookingItem& cooking = r.copy("Cooking");
  r.stove.getItem(&cooking.gameObject());
  // Gone points at the stove, but the stove's own itemOnStove is Cooking. Freeing must go by what
  // the stove holds: Gone loses its link and the cook runs on to its end at 2.0.
  gone.occupiesStove = engine::Ref<Stove>(&r.stove);

  gone.doFreeStove();
  r.t.advanceGame(2.1);

  EXPECT_FALSE(gone.occupiesStove);
  EXPECT_FALSE(r.stove.isFree);
  EXPECT_TRUE(cooking.isCooked);
}

}  // namespace
}  // namespace kitchen_test
