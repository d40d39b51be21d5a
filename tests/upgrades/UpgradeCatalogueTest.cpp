/*
 * Compares the upgrade catalogue, and the buttons that work from it, with a table of expected
 * keys, thresholds, prices and value changes. The first test reads catalogue rows directly and
 * checks prices, distinct keys and restaurant numbers. The second builds each button in its own
 * UpgradeWorld and drives it from locked, where it has a threshold, through its purchases to
 * finished, reading the stored count and the economy after each stage. Expected start values are
 * not in the table: they are read from the economy before the first purchase, and the table
 * supplies the change per step.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>

#include "UpgradeTestSupport.h"
#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/UpgradeCatalogue.h"

namespace {

using upgradetest::UpgradeWorld;

// One row of expectations. The tests look catalogue rows up by className, so the order of the
// table is free, but its length must match the catalogue: a new button needs a row here too.
struct Expected {
  const char* className;
  // The key need not mirror the class name: Table4_Egg_PlatesUpgrade keeps its count under
  // UNLOCK_TABLE_1_EGG_PLATES_. Counts are saved under these literals, so after a change to one, a
  // bought upgrade would no longer be found.
  const char* key;  // the stored literal
  // Lowest level at which the button is unlocked. With 0 it is open from the start and the locked
  // checks are skipped.
  int unlockAt;
  // Level named on the locked button. In the gated rows it is unlockAt + 1, such as 4 for a
  // threshold of 3, except in the rows that open at 20, where both are 20.
  int shown;
  int coins1;
  int coins2;  // 0: a single step
  // The gem prices in the table equal the coin price divided by 15 and rounded down: 350 coins
  // give 23 gems, 850 give 56.
  int gems1;
  int gems2;
  // Name of the economy value a purchase changes. The plates rows have "none" with a step of 0, so
  // their value checks expect no change.
  const char* value;
  // Change per purchase: -1 for timers, which get shorter, and 1 or 2 for prices, which rise.
  int step;
};

// The balance as the game ships it, written out independently of the catalogue.
const Expected kCatalogue[] = {
    {"Table4_Coffee_MachineUpgrade", "UPGRADE_TABLE_4_COFFEE_MACHINE_", 0, 0, 450, 0, 30, 0,
     "TIMER_OF_TABLE_4_COFFEE_MACHINE", -1},
    {"Table4_Cup_Upgrade", "COINS_UPGRADED_UPGRADE_TABLE_4_COFFEE_MACHINE_", 0, 0, 550, 900, 36, 60,
     "PRICE_OF_TABLE_4_COFFEE", 2},
    {"Table4_Egg_StoveUpgrade", "UNLOCK_TABLE_4_EGG_STOVE_", 0, 0, 350, 850, 23, 56,
     "TIMER_OF_COOKING_TABLE_4_EGG_STOVE", -1},
    {"Table4_Egg_PlatesUpgrade", "UNLOCK_TABLE_1_EGG_PLATES_", 0, 0, 350, 600, 23, 40, "none", 0},
    {"Table4_EggUpgrade", "UPGRADE_TABLE_4_EGG_", 0, 0, 400, 850, 26, 56, "PRICE_OF_TABLE_4_EGG", 2},
    {"Table4_BreadAddonUpgrade", "UPGRADE_TABLE_4_EGG_BREAD_", 3, 4, 550, 850, 36, 56,
     "PRICE_OF_TABLE_4_EGG_BREADADDON", 1},
    {"Table4_ChoclateUpgrade", "UPGRADE_TABLE_4_EGG_CHOCLATE_", 3, 4, 550, 850, 36, 56,
     "PRICE_OF_TABLE_4_CHOCLATE", 1},
    {"Table4_SprinklesUpgrade", "UPGRADE_TABLE_4_EGG_SPRINKLES_", 3, 4, 550, 850, 36, 56,
     "PRICE_OF_TABLE_4_EGG_SPRINKLES", 1},
    {"Table4_StrawberryUpgrade", "UPGRADE_TABLE_4_EGG_STRAWBERRY_", 3, 4, 550, 850, 36, 56,
     "PRICE_OF_TABLE_4_EGG_STRAWBERRY", 1},
    {"Table4_YellowjamUpgrade", "UPGRADE_TABLE_4_EGG_YELLOWJAM_", 3, 4, 550, 850, 36, 56,
     "PRICE_OF_TABLE_4_EGG_YELLOWJAM", 1},
    {"Table1_Cake_MakerUpgrade", "UPGRADE_TABLE_1_CAKE_MAKER_", 0, 0, 500, 1100, 33, 73,
     "TIMER_OF_TABLE_1_CAKE_MAKER", -1},
    {"Table1_Juicer_MachineUpgrade", "UPGRADE_TABLE_1_JUICER_MACHINE_", 0, 0, 450, 1050, 30, 70,
     "TIMER_OF_TABLE_1_JUICER_MACHINE", -1},
    {"Table1_Cake_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_1_CAKE_MAKER_", 0, 0, 600, 900, 40, 60,
     "PRICE_OF_TABLE_1_CAKE", 2},
    {"Table1_Glass_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_1_JUICER_MACHINE_", 0, 0, 550, 900, 36, 60,
     "PRICE_OF_TABLE_1_JUICE", 2},
    {"Table1_Steak_StoveUpgrade", "UNLOCK_TABLE_1_PATTY_STOVE_", 0, 0, 550, 850, 36, 56,
     "TIMER_OF_COOKING_TABLE_1_PATTY_STOVE", -1},
    {"Table1_Tikka_StoveUpgrade", "UNLOCK_TABLE_1_TIKKA_STOVE_", 0, 0, 350, 850, 23, 56,
     "TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE", -1},
    {"Table1_Steak_PlatesUpgrade", "UNLOCK_TABLE_1_STEAK_PLATES_", 0, 0, 250, 600, 16, 40, "none", 0},
    {"Table1_Tikka_PlatesUpgrade", "UNLOCK_TABLE_1_TIKKA_PLATES_", 0, 0, 350, 600, 23, 40, "none", 0},
    {"Table1_Salad_LettuceUpgrade", "UPGRADE_TABLE_SALAD_LETTUCE_", 2, 3, 450, 800, 30, 53,
     "PRICE_OF_TABLE_1_SALAD_LETTUCE", 1},
    {"Table1_Salad_TomatoUpgrade", "UPGRADE_TABLE_SALAD_TOMATO_", 3, 4, 550, 850, 36, 56,
     "PRICE_OF_TABLE_1_SALAD_TOMATO", 1},
    {"Table1_Sauce_BrownUpgrade", "UPGRADE_TABLE_1_SAUCE_BROWN_", 4, 5, 600, 900, 40, 60,
     "PRICE_OF_TABLE_1_SAUCE_BROWN", 1},
    {"Table1_Sauce_RedUpgrade", "UPGRADE_TABLE_1_SAUCE_RED_", 6, 7, 550, 850, 36, 56,
     "PRICE_OF_TABLE_1_SAUCE_RED", 1},
    {"Table1_SteakUpgrade", "UPGRADE_TABLE_1_STEAK_", 0, 0, 450, 800, 30, 53, "PRICE_OF_TABLE_1_STEAK", 2},
    {"Table1_TikkaUpgrade", "UPGRADE_TABLE_1_TIKKA_", 0, 0, 400, 850, 26, 56, "PRICE_OF_TABLE_1_TIKKA", 2},
    {"Table2_JugUpgrade", "UPGRADE_TABLE_2_JUG_", 20, 20, 450, 1050, 30, 70, "TIMER_OF_TABLE_2_JUG", -1},
    {"Table2_Vegi_Cup_MakerUpgrade", "UPGRADE_TABLE_2_VEGI_CUP_MAKER_", 20, 20, 450, 1050, 30, 70,
     "TIMER_OF_TABLE_2_VEGI_CUP_MAKER", -1},
    {"Table2_Glass_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_2_JUG_", 20, 20, 650, 850, 43, 56,
     "PRICE_OF_TABLE_2_JUICE", 2},
    {"Table2_Vegi_Cup_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_2_VEGI_CUP_MAKER_", 20, 20, 650, 850, 43,
     56, "PRICE_OF_TABLE_2_VEGI_CUP", 2},
    {"Table2_Lobster_StoveUpgrade", "UNLOCK_TABLE_2_LOBSTER_STOVE_", 20, 20, 450, 950, 30, 63,
     "TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE", -1},
    {"Table2_Octopus_StoveUpgrade", "UNLOCK_TABLE_2_OCTOPUS_STOVE_", 20, 20, 450, 800, 30, 53,
     "TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE", -1},
    {"Table2_Lobster_PlatesUpgrade", "UNLOCK_TABLE_2_LOBSTER_PLATES_", 20, 20, 350, 600, 23, 40, "none", 0},
    {"Table2_Octopus_PlatesUpgrade", "UNLOCK_TABLE_2_OCTOPUS_PLATES_", 20, 20, 350, 600, 23, 40, "none", 0},
    {"Table2_LobsterUpgrade", "UPGRADE_TABLE_2_LOBSTER_", 20, 20, 400, 700, 26, 46,
     "PRICE_OF_TABLE_2_LOBSTER", 2},
    {"Table2_OctopusUpgrade", "UPGRADE_TABLE_2_OCTOPUS_", 20, 20, 450, 800, 30, 53,
     "PRICE_OF_TABLE_2_OCTOPUS", 2},
    {"Table2_PastaUpgrade", "UPGRADE_TABLE_2_PASTA_", 26, 27, 650, 950, 43, 63, "PRICE_OF_TABLE_2_PASTA", 1},
    {"Table2_Sauce_WhiteUpgrade", "UPGRADE_TABLE_2_SAUCE_WHITE_", 23, 24, 550, 950, 36, 63,
     "PRICE_OF_TABLE_2_SAUCE_WHITE", 1},
    {"Table2_Salad_CucumberUpgrade", "UPGRADE_TABLE_2_SALAD_CUCUMBER_", 22, 23, 450, 750, 30, 50,
     "PRICE_OF_TABLE_2_SALAD_CUCUMBER", 1},
    {"Table2_Salad_Onion_Upgrade", "UPGRADE_TABLE_2_SALAD_ONION_", 24, 25, 650, 950, 43, 63,
     "PRICE_OF_TABLE_2_SALAD_ONION", 1},
    {"Table3_Chicken_SteamerUpgrade", "UPGRADE_TABLE_3_CHICKEN_STEAMER_", 42, 43, 2250, 3150, 150, 210,
     "TIMER_OF_TABLE_3_CHICKEN_STEAMER", -1},
    {"Table3_Ice_Cream_MakerUpgrade", "UPGRADE_TABLE_3_ICE_CREAM_MAKER_", 45, 46, 2100, 2950, 140, 196,
     "TIMER_OF_TABLE_3_ICE_CREAM_MAKER", -1},
    {"Table3_JuicerMachineUpgrade", "UPGRADE_TABLE_3_JUICER_MACHINE_", 40, 41, 2200, 3100, 146, 206,
     "TIMER_OF_TABLE_3_JUICER", -1},
    {"Table3_Pie_MakerUpgrade", "UPGRADE_TABLE_3_PIE_MAKER_", 44, 45, 2050, 3000, 136, 200,
     "TIMER_OF_TABLE_3_PIE_MAKER", -1},
    {"Table3_Glass_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_3_JUICER_MACHINE_", 40, 41, 2000, 3100, 133,
     206, "PRICE_OF_TABLE_3_JUICE", 2},
    {"Table3_Ice_Cream_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_3_ICE_CREAM_MAKER_", 45, 46, 1950, 2800,
     130, 186, "PRICE_OF_TABLE_3_ICE_CREAM", 2},
    {"Table3_Pie_CoinsUpgrade", "COINS_UPGRADED_UPGRADE_TABLE_3_PIE_MAKER_", 44, 45, 2000, 2800, 133, 186,
     "PRICE_OF_TABLE_3_PIE", 2},
    {"Table3_Empanada_FryerUpgrade", "UNLOCK_TABLE_3_EMPANADA_FRYER_", 40, 41, 2000, 2850, 133, 190,
     "TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER", -1},
    {"Table3_Soup_StoveUpgrade", "UNLOCK_TABLE_3_SOUP_STOVE_", 42, 43, 2200, 3200, 146, 213,
     "TIMER_OF_COOKING_TABLE_3_SOUP_STOVE", -1},
    {"Table3_Empanada_PlatesUpgrade", "UNLOCK_TABLE_3_EMPANADA_PLATES_", 40, 41, 1850, 2800, 123, 186, "none",
     0},
    {"Table3_Soup_PlatesUpgrade", "UNLOCK_TABLE_3_SOUP_PLATES_", 42, 43, 1900, 2550, 126, 170, "none", 0},
    {"Table3_EmpanadaUpgrade", "UPGRADE_TABLE_3_EMPANADA_", 40, 41, 1800, 2700, 120, 180,
     "PRICE_OF_TABLE_3_EMPANADA", 2},
    {"Table3_GreenSauceUpgrade", "UPGRADE_TABLE_3_GREEN_SAUCE_", 47, 48, 1200, 1700, 80, 113,
     "PRICE_OF_TABLE_3_GREEN_SAUCE", 1},
    {"Table3_Red_SauceUpgrade", "UPGRADE_TABLE_3_RED_SAUCE_", 54, 55, 1300, 1800, 86, 120,
     "PRICE_OF_TABLE_3_RED_SAUCE", 1},
    {"Table3_SoupUpgrade", "UPGRADE_TABLE_3_SOUP_", 42, 43, 1300, 1850, 86, 123, "PRICE_OF_TABLE_3_SOUP", 2},
    {"Table3_Chicken_Upgrade", "UPGRADE_TABLE_3_CHICKEN_", 42, 43, 1900, 2750, 126, 183,
     "PRICE_OF_TABLE_3_CHICKEN", 1},
    {"Table3_Corn_Upgrade", "UPGRADE_TABLE_3_CORN_", 52, 53, 1800, 2300, 120, 153, "PRICE_OF_TABLE_3_CORN",
     1},
    {"Table3_Tomato_Upgrade", "UPGRADE_TABLE_3_TOMATO_", 62, 63, 1750, 2350, 116, 156,
     "PRICE_OF_TABLE_3_TOMATO", 1},
    {"Table3_PistaUpgrade", "UPGRADE_TABLE_3_PISTA_", 50, 51, 1250, 1850, 83, 123, "PRICE_OF_TABLE_3_PISTA",
     1},
    {"Table3_MangoUpgrade", "UPGRADE_TABLE_3_MANGO_", 58, 59, 1300, 1950, 86, 130, "PRICE_OF_TABLE_3_MANGO",
     1},
    {"Table3_StrawberryUpgrade", "UPGRADE_TABLE_3_STRAWBERRY_", 64, 65, 1250, 1850, 83, 123,
     "PRICE_OF_TABLE_3_STRAWBERRY", 1},
    {"Table3_Cream_Upgrade", "UPGRADE_TABLE_3_CREAM_", 48, 49, 1250, 1900, 83, 126, "PRICE_OF_TABLE_3_CREAM",
     1},
    {"Table3_Pie_Mango_Upgrade", "UPGRADE_TABLE_3_PIE_MANGO_", 56, 57, 1300, 1800, 86, 120,
     "PRICE_OF_TABLE_3_PIE_MANGO", 1},
    {"Table3_Pie_Strawberry_Upgrade", "UPGRADE_TABLE_3_PIE_STRAWBERRY_", 60, 61, 1250, 1850, 83, 123,
     "PRICE_OF_TABLE_3_PIE_STRAWBERRY", 1},
};

// Looks the row up by the type name the created object reports, so a button reporting another name
// would be compared with the wrong row.
const UpgradeRow& rowOf(const UpgradeItems& item) { return UpgradeCatalogue::row(item.typeName()); }

TEST(UpgradeCatalogue, HasOneRowPerButtonClassWithItsShippedPrices) {
  // Together with the distinct keys below, this rules out extra rows: each expected name finds a
  // different row, and as many are found as the catalogue holds.
  ASSERT_EQ(UpgradeCatalogue::rows().size(), std::size(kCatalogue));
  std::set<std::string> keys;
  for (const Expected& e : kCatalogue) {
    const UpgradeRow& row = UpgradeCatalogue::row(e.className);
    ASSERT_EQ(row.className, e.className);
    // insert() reports false for a key already seen. Two buttons with one key would share a count,
    // so buying one would advance the other.
    EXPECT_TRUE(keys.insert(row.storedKey()).second) << row.className;
    EXPECT_EQ(row.coins, (std::array<int, 2>{e.coins1, e.coins2})) << row.className;
    EXPECT_EQ(row.gems, (std::array<int, 2>{e.gems1, e.gems2})) << row.className;
    // tableNumber counts from 0 and class names from 1, so the Table4 classes carry 3. Six
    // characters cover "Table" and a single digit.
    EXPECT_EQ(std::string(row.className).substr(0, 6), "Table" + std::to_string(row.tableNumber + 1))
        << row.className;
  }
}

// Every button, from an empty store: locked one level below its threshold with its notice level,
// offering step 1 at the threshold, then two purchases that move the count 0 -> 1 -> 2 and its
// economy value by the step each time, and no third purchase.
TEST(UpgradeCatalogue, EveryButtonLocksBuysAndChangesItsValueAsShipped) {
  for (const Expected& e : kCatalogue) {
    SCOPED_TRACE(e.className);
    // A new world per row keeps the counts, level and economy values of one button away from the
    // next.
    UpgradeWorld w;
    // Levels away from the guided first purchases (2 to 7) where possible.
    const int level = e.unlockAt == 0 ? 0 : e.unlockAt;
    UpgradeItems& item = w.add(e.className);
    const UpgradeRow& row = rowOf(item);
    EXPECT_EQ(row.storedKey(), e.key);
    EXPECT_EQ(economyValueName(row.value), e.value);
    // A threshold of 0 has no level below it at which the button could be locked.
    if (e.unlockAt > 0) {
      w.setLevel(e.unlockAt - 1);
      item.updateStatusOfUpgrade();
      EXPECT_FALSE(item.isUnlocked);
      EXPECT_EQ(item.unlockLevelNumber, e.shown);
      // The purchase call itself has to refuse while locked, not just the look of the button, and
      // the count must stay 0.
      EXPECT_FALSE(item.upgradeClickedItem());
      EXPECT_EQ(w.stored(e.key), 0);
    }
    w.setLevel(level);
    item.updateStatusOfUpgrade();
    // A failed ASSERT leaves the whole test function, so the rows after this one go unchecked
    // until it passes; SCOPED_TRACE names the row in the message.
    ASSERT_TRUE(item.isUnlocked);
    EXPECT_EQ(item.unlockedNumber, 1);
    EXPECT_EQ(item.priceOfUpgrade, e.coins1);
    EXPECT_EQ(item.requiredGems, e.gems1);

    const int before = readEconomyValue(*w.economy, row.value);
    // Read for each row to keep the code simple, but compared for stoves only.
    const int burningBefore = readEconomyValue(*w.economy, row.burning);
    // advantageFrom and advantageTo keep the sign of the step, while effectFactor drops it: a
    // timer at 5 with step -1 shows 5 to 4 and a factor of 1.
    if (row.hasAdvantage()) {
      EXPECT_EQ(item.advantageFrom, before);
      EXPECT_EQ(item.advantageTo, before + e.step);
      EXPECT_EQ(item.effectFactor, std::abs(e.step));
    }
    ASSERT_TRUE(item.upgradeClickedItem());
    // A single step jumps from 0 straight to 2, so a count of 2 means finished for one-step and
    // two-step buttons alike.
    if (e.coins2 == 0) {
      EXPECT_EQ(w.stored(e.key), 2);  // the one step stores 2
    } else {
      EXPECT_EQ(w.stored(e.key), 1);
      EXPECT_EQ(item.unlockedNumber, 2);
      EXPECT_EQ(item.priceOfUpgrade, e.coins2);
      EXPECT_EQ(item.requiredGems, e.gems2);
      // After one purchase the rows that count a quantity start the next step from 2; the others
      // stay at 1.
      EXPECT_EQ(item.quantityFrom, row.countsQuantity() ? 2 : 1);
      ASSERT_TRUE(item.upgradeClickedItem());
      EXPECT_EQ(w.stored(e.key), 2);
    }
    const int purchases = e.coins2 == 0 ? 1 : 2;
    // Steps add up on the current value: the price of Table4_EggUpgrade starts at 5, and two
    // purchases of 2 bring it to 9.
    EXPECT_EQ(readEconomyValue(*w.economy, row.value), before + purchases * e.step);
    if (row.family == UpgradeFamily::Stove) {
      // The two timer names differ in one word, and 7 is the length of "COOKING". For a stove row
      // whose value lacked that word, find() would return npos and replace() would throw.
      EXPECT_EQ(economyValueName(row.burning),
                std::string(e.value).replace(std::string(e.value).find("COOKING"), 7, "BURNING"));
      // Each purchase makes cooking 1 shorter and burning 3 longer, so two purchases give -2 and
      // +6.
      EXPECT_EQ(readEconomyValue(*w.economy, row.burning), burningBefore + purchases * 3);
    }
    EXPECT_TRUE(item.isUpgradedComplete);
    // 3 marks the finished state whatever the number of steps: the coffee machine goes from 1 to 3
    // without offering step 2.
    EXPECT_EQ(item.unlockedNumber, 3);
    EXPECT_FALSE(item.getComponent<engine::Button>()->interactable());
    // This call bypasses the button, which no longer takes clicks, so the purchase has to refuse
    // by itself. Count and value are read again to catch a change made before the refusal.
    EXPECT_FALSE(item.upgradeClickedItem());
    EXPECT_EQ(w.stored(e.key), 2);
    EXPECT_EQ(readEconomyValue(*w.economy, row.value), before + purchases * e.step);
  }
}

}  // namespace
