/*
 * Checks how the economy component reads and writes its numbers through the preference store. The
 * fixture holds a GameEconomy and the store of the same test world, so a test can write a key
 * directly and read it back through the component, or the reverse. Prices fall back to public
 * default fields, totals stay within 32 bits, and the checked spend refuses to overdraw. The last
 * test runs in a plain world without a store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace {

using C = GameConstants;

class GameEconomyValues : public ::testing::Test {
 protected:
  // Members are initialised in declaration order and both references below are taken from this
  // world, so it has to stay first.
  engine::testing::TestWorld t;
  GameEconomy& economy = t.world().createObject("Economy").addComponent<GameEconomy>();
  engine::PreferenceStore& prefs = t.prefs();
};

TEST_F(GameEconomyValues, PricesAndTimersReadTheirDefaultUntilSet) {
  EXPECT_EQ(economy.PRICE_OF_TABLE_3_CHICKEN(), 12);
  EXPECT_EQ(economy.TIMER_OF_COOKING_TABLE_3_SOUP_STOVE(), 4);
  EXPECT_EQ(economy.TIMER_OF_TABLE_4_BREAD_MAKER(), 5);
  economy.PRICE_OF_TABLE_3_CHICKEN(14);
  EXPECT_EQ(economy.PRICE_OF_TABLE_3_CHICKEN(), 14);
  EXPECT_EQ(prefs.getInt("priceOfTable3_Chicken_"), 14);
  // A scene may change a default; a stored value still wins.
  economy.priceOfTable1Steak = 9;
  EXPECT_EQ(economy.PRICE_OF_TABLE_1_STEAK(), 9);
  prefs.setInt(C::priceOfTable1Steak, 7);
  EXPECT_EQ(economy.PRICE_OF_TABLE_1_STEAK(), 7);
}

TEST_F(GameEconomyValues, RaisingTheBreadAddOnLeavesTheSprinklesAlone) {
  economy.PRICE_OF_TABLE_4_EGG_BREADADDON(economy.PRICE_OF_TABLE_4_EGG_BREADADDON() + 2);
  EXPECT_EQ(economy.PRICE_OF_TABLE_4_EGG_BREADADDON(), 5);
  EXPECT_EQ(economy.PRICE_OF_TABLE_4_EGG_SPRINKLES(), 3);
}

TEST_F(GameEconomyValues, TotalsAddAndSaturateAtThe32BitLimits) {
  prefs.setInt(C::totalCoins, 120);
  // The one-argument form adds to the stored total, whatever its name suggests: 120 + 50 = 170,
  // then 170 - 20 = 150.
  economy.SET_GET_TOTAL_COINS_OF_GAME(50);
  EXPECT_EQ(economy.SET_GET_TOTAL_COINS_OF_GAME(), 170);
  economy.SET_GET_TOTAL_COINS_OF_GAME(-20);
  EXPECT_EQ(economy.SET_GET_TOTAL_COINS_OF_GAME(), 150);

  prefs.setInt(C::totalGems, INT_MAX - 5);
  economy.SET_GET_TOTAL_GEMS_OF_GAME(100);
  EXPECT_EQ(economy.SET_GET_TOTAL_GEMS_OF_GAME(), INT_MAX);
  prefs.setInt(C::numberOfNoBurnBoosts, INT_MIN + 1);
  economy.SUBTRACT_TOTAL_BOOST_NO_BURN(10);
  EXPECT_EQ(economy.SET_GET_TOTAL_BOOST_NO_BURN(), INT_MIN);
  // The stored value is INT_MIN by now, and INT_MIN - INT_MIN is 0. Negating the amount first
  // would overflow a 32-bit int, so this row catches a subtraction built that way.
  economy.SUBTRACT_TOTAL_BOOST_NO_BURN(INT_MIN);
  EXPECT_EQ(economy.SET_GET_TOTAL_BOOST_NO_BURN(), 0);

  // The energy-timer properties replace.
  prefs.setInt(C::secSavedForEnergy, 25);
  economy.SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY(40);
  EXPECT_EQ(economy.SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY(), 40);
}

TEST_F(GameEconomyValues, SpendingStoresTheDifferenceUnderItsOwnRules) {
  struct Case {
    const char* name;
    const std::string& key;
    int stored;
    std::function<void(GameEconomy&)> spend;
    int expected;
  };
  // Coins at or below 0 are left alone, yet a positive balance may be overspent: 20 - 30 = -10.
  // Energy stops at exactly 0, so -1 still drops to -2. In the shared customer-or-time call the
  // first argument picks the counter, 1 for customers and 2 for time.
  const std::vector<Case> cases = {
      {"coins at 0", C::totalCoins, 0, [](GameEconomy& e) { e.SUBTRACT_TOTAL_COINS_OF_GAME(30); }, 0},
      {"coins below the price", C::totalCoins, 20, [](GameEconomy& e) { e.SUBTRACT_TOTAL_COINS_OF_GAME(30); },
       -10},
      {"coins below 0", C::totalCoins, -4, [](GameEconomy& e) { e.SUBTRACT_TOTAL_COINS_OF_GAME(1); }, -4},
      {"energy at 0", C::totalEnergy, 0, [](GameEconomy& e) { e.SUBTRACT_TOTAL_ENERGY_OF_GAME(1); }, 0},
      {"energy below 0", C::totalEnergy, -1, [](GameEconomy& e) { e.SUBTRACT_TOTAL_ENERGY_OF_GAME(1); }, -2},
      {"gems", C::totalGems, 3, [](GameEconomy& e) { e.SUBTRACT_TOTAL_GEMS_OF_GAME(5); }, -2},
      {"cupcakes", C::totalCupCakes, 4, [](GameEconomy& e) { e.SUBTRACT_TOTAL_CUPCAKE_OF_GAME(1); }, 3},
      {"double coins", C::numberOfDoubleCoinsBoosts, 2,
       [](GameEconomy& e) { e.SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(1); }, 1},
      {"extra customers", C::numberOfExtraCustomerBoosts, 2,
       [](GameEconomy& e) { e.SUBTRACT_TOTAL_BOOST_EXTRA_CUSTOMER_OR_TIME(1, 1); }, 1},
      {"extra time", C::numberOfExtraTimeBoosts, 2,
       [](GameEconomy& e) { e.SUBTRACT_TOTAL_BOOST_EXTRA_CUSTOMER_OR_TIME(2, 1); }, 1},
  };
  for (const auto& c : cases) {
    prefs.setInt(c.key, c.stored);
    c.spend(economy);
    EXPECT_EQ(prefs.getInt(c.key), c.expected) << c.name;
  }
  // The rows run in order, so these fields hold the outcome of the last coins row and the last
  // energy row. The -4 shows that a refused spend still refreshes the field.
  EXPECT_EQ(economy.totalCoinsOfGame, -4);
  EXPECT_EQ(economy.totalEnergyOfGame, -2);
}

TEST_F(GameEconomyValues, AnUnknownContinueBoosterChangesNothingNotEvenItsField) {
  prefs.setInt(C::numberOfExtraCustomerBoosts, 2);
  prefs.setInt(C::numberOfExtraTimeBoosts, 2);
  // 99 matches neither stored count, so it would be lost if the call loaded a count into the field
  // before rejecting selector 3.
  economy.numberOfExtraCustomerOrTimeBoosts = 99;
  economy.SUBTRACT_TOTAL_BOOST_EXTRA_CUSTOMER_OR_TIME(3, 1);
  EXPECT_EQ(prefs.getInt(C::numberOfExtraCustomerBoosts), 2);
  EXPECT_EQ(prefs.getInt(C::numberOfExtraTimeBoosts), 2);
  EXPECT_EQ(economy.numberOfExtraCustomerOrTimeBoosts, 99);
}

TEST_F(GameEconomyValues, TheCheckedSpendNeverTakesMoreThanIsThere) {
  prefs.setInt(C::totalGems, 30);
  EXPECT_FALSE(economy.trySpend(C::totalGems, 31));
  EXPECT_EQ(prefs.getInt(C::totalGems), 30);
  EXPECT_TRUE(economy.trySpend(C::totalGems, 30));
  EXPECT_EQ(prefs.getInt(C::totalGems), 0);
  EXPECT_FALSE(economy.trySpend(C::numberOfInstantCookBoosts, 1));
  EXPECT_FALSE(prefs.hasKey(C::numberOfInstantCookBoosts));
  // Capture starts after the earlier refusals, so the single error belongs to the negative amount,
  // which a plain subtraction would turn into 5 extra gems.
  engine::test::LogCapture log;
  EXPECT_FALSE(economy.trySpend(C::totalGems, -5));
  EXPECT_EQ(prefs.getInt(C::totalGems), 0);
  EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(GameEconomyValues, GenericPreferencesReadZeroForAnAbsentKey) {
  EXPECT_EQ(economy.getPreffrenceValue("Show_Target_Screen"), 0);
  economy.setPreffrenceValue("Show_Target_Screen", 1);
  EXPECT_EQ(economy.getPreffrenceValue("Show_Target_Screen"), 1);
  economy.setPreffrenceValue("Show_Target_Screen", 0);
  // With a fallback of 1, reading 0 proves that the zero was stored and the key not removed.
  EXPECT_EQ(prefs.getInt("Show_Target_Screen", 1), 0);
}

TEST_F(GameEconomyValues, CoinsForWatchingAVideo) {
  // Up to 500 the offer is 2, for a negative amount too. The middle rows fill up to a multiple of
  // 500: 501 + 499 = 1000 and 1001 + 499 = 1500, with nothing to add at 1000 or 2000.
  const std::vector<std::pair<int, int>> cases = {{500, 2},  {501, 499},  {1000, 0}, {1001, 499},
                                                  {2000, 0}, {2001, 100}, {-3, 2}};
  for (auto [earned, offered] : cases) EXPECT_EQ(economy.coinsForWatchVideo(earned), offered) << earned;
}

TEST(GameEconomyWithoutStore, ReadsDefaultsAndDropsWritesWithAnError) {
  engine::World world;
  auto& economy = world.createObject("Economy").addComponent<GameEconomy>();
  engine::test::LogCapture log;
  EXPECT_EQ(economy.PRICE_OF_TABLE_1_CAKE(), 6);
  economy.SET_GET_TOTAL_COINS_OF_GAME(10);
  EXPECT_EQ(economy.SET_GET_TOTAL_COINS_OF_GAME(), 0);
  EXPECT_FALSE(log.errors().empty());
}

}  // namespace
