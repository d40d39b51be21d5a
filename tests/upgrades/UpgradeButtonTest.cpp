/*
 * Checks how a single upgrade button derives its look, price, badge and order picture from the
 * level, the balance and the stored counts, and what a purchase changes. The fixture gives each
 * test a fresh UpgradeWorld, where buttons are added by class name. A test writes a level, balance
 * or count, calls updateStatusOfUpgrade() so the button reads it, then looks at the button, the
 * economy and the dish pictures in ProductsGame. upgradeClickedItem() is the purchase and returns
 * whether it went through. The last test uses the engine's click instead and follows it to a fake
 * map hub.
 */
#include <gtest/gtest.h>

#include "UpgradeTestSupport.h"
#include "engine/prefs/PreferenceStore.h"
#include "upgrades/UpgradeClickReceiver.h"
#include "upgrades/table1/Table1_Cake_CoinsUpgrade.h"
#include "upgrades/table1/Table1_Cake_MakerUpgrade.h"
#include "upgrades/table3/Table3_Cream_Upgrade.h"
#include "upgrades/table4/Table4_Coffee_MachineUpgrade.h"
#include "upgrades/table4/Table4_Cup_Upgrade.h"

namespace {

using C = GameConstants;
using upgradetest::UpgradeWorld;

class UpgradeButton : public ::testing::Test {
 protected:
  UpgradeWorld w;
};

TEST_F(UpgradeButton, BadgeShowsFromTheStepsBadgeLevelAndNeverForThePairOf1000) {
  UpgradeItems& steak = w.add("Table1_SteakUpgrade");          // restaurant badge 10, 15
  UpgradeItems& plates = w.add("Table1_Steak_PlatesUpgrade");  // 1000, 1000
  w.setLevel(9);
  steak.updateStatusOfUpgrade();
  EXPECT_FALSE(UpgradeWorld::badgeShown(steak));
  w.setLevel(10);
  steak.updateStatusOfUpgrade();
  plates.updateStatusOfUpgrade();
  EXPECT_TRUE(UpgradeWorld::badgeShown(steak));
  EXPECT_TRUE(steak.isRecommendationAvailable);
  EXPECT_FALSE(UpgradeWorld::badgeShown(plates));
  // Bought: the badge goes with its flag, and step 2's badge waits for level 15.
  ASSERT_TRUE(steak.upgradeClickedItem());
  EXPECT_FALSE(UpgradeWorld::badgeShown(steak));
  EXPECT_FALSE(steak.isRecommendationAvailable);
}

TEST_F(UpgradeButton, GuidedFirstPurchaseCostsTheBalanceLessItsDeductionAtItsLevelOnly) {
  UpgradeItems& plates = w.add("Table4_Egg_PlatesUpgrade");  // level 2, deduction 15
  w.economy->SET_GET_TOTAL_COINS_OF_GAME(100);
  w.setLevel(2);
  plates.updateStatusOfUpgrade();
  // 100 - 15 = 85 coins replaces the listed 350. The gem price follows the reduced figure: 85 / 15
  // rounds down to 5, as 350 / 15 gives 23 below.
  EXPECT_EQ(plates.priceOfUpgrade, 85);
  EXPECT_EQ(plates.requiredGems, 5);
  EXPECT_TRUE(UpgradeWorld::badgeShown(plates));
  // The guided badge is shown without raising this flag, unlike the steak button's level badge, so
  // the flag and the visible badge cannot stand in for each other.
  EXPECT_FALSE(plates.isRecommendationAvailable);
  w.setLevel(3);
  plates.updateStatusOfUpgrade();
  EXPECT_EQ(plates.priceOfUpgrade, 350);
  EXPECT_EQ(plates.requiredGems, 23);
}

TEST_F(UpgradeButton, GuidedPriceNeverFallsToZeroOrBelow) {
  UpgradeItems& plates = w.add("Table4_Egg_PlatesUpgrade");
  w.setLevel(2);
  // Less the deduction of 15, these balances leave -15, -5 and 0. Zero counts as too low as well,
  // so all three fall back to the listed price.
  for (int balance : {0, 10, 15}) {
    w.t.prefs().setInt(C::totalCoins, balance);
    plates.updateStatusOfUpgrade();
    EXPECT_EQ(plates.priceOfUpgrade, 350) << balance;
    EXPECT_EQ(plates.requiredGems, 23) << balance;
  }
}

TEST_F(UpgradeButton, LockedLookHidesThePlateAndItemPicture) {
  UpgradeItems& bread = w.add("Table4_BreadAddonUpgrade");
  w.setLevel(2);
  bread.updateStatusOfUpgrade();
  EXPECT_EQ(UpgradeWorld::plateLook(bread), "plate/locked");
  // Child 0 is the Coin object that UpgradeWorld::add() creates first under the plate. The lookup
  // is by position, so a child created before it would break this check.
  EXPECT_FALSE(bread.priceInfo->child(0)->activeSelf());
  EXPECT_FALSE(bread.getComponent<engine::Image>()->enabled());
  // The notice says 4 although the button opens at level 3, as the next lines show: the displayed
  // level is a value of its own, not the threshold.
  EXPECT_EQ(bread.unlockLevelNumber, 4);
  w.setLevel(3);
  bread.updateStatusOfUpgrade();
  EXPECT_TRUE(bread.priceInfo->child(0)->activeSelf());
  EXPECT_EQ(bread.coinsInfoText->text(), "550");
  EXPECT_EQ(bread.getComponent<engine::Image>()->sprite(), "Table4_BreadAddonUpgrade/1");
}

TEST_F(UpgradeButton, ADamagedCountLeavesTheButtonAsItWasAndBuysNothing) {
  UpgradeItems& egg = w.add("Table4_EggUpgrade");
  egg.updateStatusOfUpgrade();
  // 7 lies outside the counts 0 to 2 that purchases produce. The earlier refresh set the price to
  // 400, so the check below can tell a kept price from one that was never set.
  w.economy->setPreffrenceValue(C::upgradeTable4Egg, 7);
  egg.updateStatusOfUpgrade();
  EXPECT_EQ(egg.priceOfUpgrade, 400);
  EXPECT_FALSE(egg.upgradeClickedItem());
  EXPECT_EQ(w.stored(C::upgradeTable4Egg), 7);
  EXPECT_EQ(w.economy->PRICE_OF_TABLE_4_EGG(), 5);
}

TEST_F(UpgradeButton, ServingPriceWritesThePriceBeforeTheCount) {
  auto& cup = w.add<Table4_Cup_Upgrade>("Table4_Cup_Upgrade");
  cup.updateStatusOfUpgrade();
  ASSERT_TRUE(cup.upgradeClickedItem());
  EXPECT_EQ(w.economy->PRICE_OF_TABLE_4_COFFEE(), 8);
  // The serving price's key is built from the machine's key, which keeps the two counts apart in
  // the store.
  EXPECT_EQ(w.stored(C::coinsUpgradedKey(C::upgradeTable4CoffeeMachine)), 1);
  EXPECT_EQ(cup.advantageFrom, 8);
  EXPECT_EQ(cup.advantageTo, 10);
}

TEST_F(UpgradeButton, MakerHandsItsMachinePictureToItsServingPriceButton) {
  auto& maker = w.add<Table1_Cake_MakerUpgrade>("Table1_Cake_MakerUpgrade");
  auto& price = w.add<Table1_Cake_CoinsUpgrade>("Table1_Cake_CoinsUpgrade");
  upgradetest::setLink(maker, "cakeCoinsUpgrade", &price);
  upgradetest::setField(maker, "upgradedCakeImages", {"machine/0", "machine/1", "machine/2"});
  upgradetest::setField(maker, "upgradeOrderImages", {"order/0", "order/1", "order/2"});
  maker.updateStatusOfUpgrade();
  EXPECT_EQ(price.upgradeImages[0], "Table1_Cake_CoinsUpgrade/1");  // nothing handed over at S = 0
  EXPECT_EQ(w.products->table1CakeSprite, "order/0");
  ASSERT_TRUE(maker.upgradeClickedItem());
  // At count 1 the maker writes its picture 1 into all three slots, so the price button shows that
  // machine whatever its own step is. The test never refreshes the price button itself; the change
  // reaches it through the link.
  for (const auto& picture : price.upgradeImages) EXPECT_EQ(picture, "machine/1");
  EXPECT_EQ(price.getComponent<engine::Image>()->sprite(), "machine/1");
  EXPECT_EQ(w.stored(C::coinsUpgradedKey(C::upgradeTable1CakeMaker)), 0);
  EXPECT_EQ(w.products->table1CakeSprite, "order/1");
  EXPECT_EQ(w.economy->TIMER_OF_TABLE_1_CAKE_MAKER(), 4);
}

TEST_F(UpgradeButton, SidePartsAndCreamChooseTheirOrderPictureByAnotherItemsCount) {
  w.setLevel(60);
  UpgradeItems& cream = w.add("Table3_Cream_Upgrade");
  UpgradeItems& pasta = w.add("Table2_PastaUpgrade");
  upgradetest::setField(cream, "upgradeOrderImages",
                        {"upgradeOrderImages/0", "upgradeOrderImages/1", "upgradeOrderImages/2"});
  for (const char* set : {"upgradeOrder0Images", "upgradeOrder1Images", "upgradeOrder2Images"}) {
    const std::string n = set;
    upgradetest::setField(pasta, n, {n + "/0", n + "/1", n + "/2"});
  }

  // The cream's own count is still 0, so picture 2 can only come from the pie maker's count.
  w.economy->setPreffrenceValue(C::upgradeTable3PieMaker, 2);
  cream.updateStatusOfUpgrade();
  EXPECT_EQ(w.products->table3CreamSprite, "upgradeOrderImages/2");

  // Two counts work together: the lobster's picks the set, and the one under upgradeTable2Pata
  // picks the picture in it. Lobster 2 with 1 gives upgradeOrder2Images/1; lobster 0 keeps index 1
  // but moves to upgradeOrder0Images.
  w.economy->setPreffrenceValue(C::upgradeTable2Pata, 1);
  w.economy->setPreffrenceValue(C::upgradeTable2Lobster, 2);
  pasta.updateStatusOfUpgrade();
  EXPECT_EQ(w.products->table2PastaSprite, "upgradeOrder2Images/1");
  w.economy->setPreffrenceValue(C::upgradeTable2Lobster, 0);
  pasta.updateStatusOfUpgrade();
  EXPECT_EQ(w.products->table2PastaSprite, "upgradeOrder0Images/1");
}

TEST_F(UpgradeButton, CoffeeMachineSellsOneStepAndShowsFinishedAtCountOne) {
  auto& coffee = w.add<Table4_Coffee_MachineUpgrade>("Table4_Coffee_MachineUpgrade");
  // Buying this single step stores 2, yet a stored 1 is treated as finished too, and the refused
  // purchase does not raise it.
  w.economy->setPreffrenceValue(C::upgradeTable4CoffeeMachine, 1);
  coffee.updateStatusOfUpgrade();
  EXPECT_TRUE(coffee.isUpgradedComplete);
  EXPECT_EQ(coffee.unlockedNumber, 3);
  EXPECT_FALSE(coffee.upgradeClickedItem());
  EXPECT_EQ(w.stored(C::upgradeTable4CoffeeMachine), 1);
}

class FakeHub : public engine::Component, public UpgradeClickReceiver {
 public:
  // Keeps just the address of the tapped object, so the test can compare identity without anything
  // being bought.
  void clickOnItemForUpgrade(engine::GameObject& item) override { clicked = &item; }
  engine::GameObject* clicked = nullptr;
};

TEST_F(UpgradeButton, ATapGoesThroughTheManagerToTheMapHub) {
  auto& hub = w.t.world().createObject("Hub").addComponent<FakeHub>();
  w.manager->levelAndUpgradeManager = &hub;
  UpgradeItems& egg = w.add("Table4_EggUpgrade");
  w.t.advanceFrames(1);  // the first frame registers the click
  ASSERT_TRUE(egg.getComponent<engine::Button>()->click());
  EXPECT_EQ(hub.clicked, &egg.gameObject());
  // Without a hub the tap is dropped with a log line.
  w.manager->levelAndUpgradeManager.reset();
  // click() still returns true: it tells that the button took the tap, not that a receiver handled
  // it.
  EXPECT_TRUE(egg.getComponent<engine::Button>()->click());
}

}  // namespace
