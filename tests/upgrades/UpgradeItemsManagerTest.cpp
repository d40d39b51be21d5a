/*
 * Checks the answers UpgradeItemsManager gives over its registered buttons as a whole: refreshed
 * order pictures, affordable plates, recommendations and completion. The tests register buttons of
 * different restaurants through UpgradeWorld::add() and select one with gpNumber, to see which
 * answers stay within that restaurant.
 */
#include <gtest/gtest.h>

#include "UpgradeTestSupport.h"

namespace {

using C = GameConstants;
using upgradetest::UpgradeWorld;

class Manager : public ::testing::Test {
 protected:
  UpgradeWorld w;
};

TEST_F(Manager, RefreshBeforeALevelRebuildsTheSelectedRestaurantsOrderPictures) {
  UpgradeItems& egg = w.add("Table4_EggUpgrade");
  upgradetest::setField(egg, "upgradeOrderImages", {"egg/0", "egg/1", "egg/2"});
  w.economy->setPreffrenceValue(C::upgradeTable4Egg, 1);
  // gpNumber counts from 0, so 3 selects the restaurant of the Table4 classes.
  w.economy->gpNumber = 3;
  ASSERT_TRUE(w.products->table4SpriteList.empty());

  w.manager->upgradeAllITemStatus();
  bool found = false;
  // Looks for the pair anywhere in the list, so neither its position nor other entries matter.
  // Picture 1 follows from the stored count of 1.
  for (const auto& p : w.products->table4SpriteList) found |= p.name == C::table4Egg && p.sprite == "egg/1";
  EXPECT_TRUE(found);
  EXPECT_TRUE(w.products->table3SpriteList.empty());
}

TEST_F(Manager, AffordableStepsOfTheCurrentRestaurantOnlyGetTheAffordablePlate) {
  UpgradeItems& egg = w.add("Table4_EggUpgrade");           // 400
  UpgradeItems& steak = w.add("Table1_SteakUpgrade");       // 450, restaurant 1
  UpgradeItems& bread = w.add("Table4_BreadAddonUpgrade");  // locked at level 0
  w.economy->gpNumber = 3;
  w.t.prefs().setInt(C::totalCoins, 400);
  w.manager->updateAllUpgrades();
  EXPECT_EQ(UpgradeWorld::plateLook(egg), "plate/affordable");  // equal to the balance counts
  EXPECT_EQ(UpgradeWorld::plateLook(steak), "plate/normal");
  EXPECT_EQ(UpgradeWorld::plateLook(bread), "plate/locked");
  EXPECT_TRUE(w.manager->isAnyRecomendationAvailabe());
  w.t.prefs().setInt(C::totalCoins, 399);
  // No refresh comes between the balance of 399 and this call, so the answer follows the current
  // balance and not the plates drawn at 400.
  EXPECT_FALSE(w.manager->isAnyRecomendationAvailabe());
  // A flagged badge of another restaurant counts.
  steak.recommendItem(true);
  EXPECT_TRUE(w.manager->isAnyRecomendationAvailabe());
}

TEST_F(Manager, AllUpgradedLooksOnlyAtTheCurrentRestaurant) {
  UpgradeItems& egg = w.add("Table4_EggUpgrade");
  w.add("Table1_SteakUpgrade");
  w.economy->gpNumber = 3;
  EXPECT_FALSE(w.manager->checkIsAllItemsUpgraded());
  EXPECT_TRUE(w.manager->shouldUpgradeButtonShow());
  w.economy->setPreffrenceValue(C::upgradeTable4Egg, 2);
  EXPECT_TRUE(w.manager->checkIsAllItemsUpgraded());
  // The test never refreshes the egg itself; its flag comes up to date through the manager's
  // calls.
  EXPECT_TRUE(egg.isUpgradedComplete);
  EXPECT_FALSE(w.manager->shouldUpgradeButtonShow());
}

TEST_F(Manager, AnEmptyRegisterAnswersSafely) {
  // With no buttons, "all upgraded" holds trivially and nothing can be recommended. The last call
  // has no expectation: it just has to return.
  EXPECT_TRUE(w.manager->checkIsAllItemsUpgraded());
  EXPECT_FALSE(w.manager->isAnyRecomendationAvailabe());
  w.manager->upgradeAllITemStatus();
}

}  // namespace
