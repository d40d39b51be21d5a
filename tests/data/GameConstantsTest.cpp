/*
 * Pins the texts that GameConstants supplies: preference keys, the builders that compose them, and
 * the tables of on-screen lines. Expected values are written out as literals, so a changed
 * spelling fails here instead of silently reading a different preference. The prices and timers
 * are checked as a group, by expanding the economy's property list and looking for two properties
 * with one key.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/EconomyProperties.h"
#include "data/GameConstants.h"

namespace {

using C = GameConstants;

TEST(GameConstants, KeyBuildersJoinTheirPartsWithoutSeparators) {
  struct Case {
    std::string built;
    std::string expected;
  };
  // Spaces and underscores in the results belong to the parts themselves. The claimed key ends in
  // a space because the achievement's name does, and the coins key ends in an underscore because
  // the upgrade key does.
  const std::vector<Case> cases = {
      {C::levelJobKey(7), "LevelNumberSubLevelsOfResturent7"},
      {C::levelKeyKey(90), "GotKeyOfLevel90"},
      {C::levelKeyAddedKey(12), "GotKeyOfLevelisAdded of12"},
      {C::firstLevelStatusKey(11), "First_Level_Status11"},
      {C::levelLoadedKey(3), "LevelNumber3"},
      {C::unlockItemKey("Juicer 2"), "Unlock_Item_StatusJuicer 2"},
      {C::unlockParticlesKey("Juicer 2"), "Unlock_Item_StatusJuicer 2Particles"},
      {C::coinsUpgradedKey(C::upgradeTable1JuicerMachine), "COINS_UPGRADED_UPGRADE_TABLE_1_JUICER_MACHINE_"},
      {C::sideTargetTutorialKey(2), "RunTutorialForSideTarget_2"},
      {C::sideTargetTutorialId(3), "UseForSidetutprial3"},
      {C::claimedKey(C::Top_Performer), "Claimed_Top Performer "},
      {C::levelUpgradeClickedKey(9), "isThisLEvelUpgradeClicked9"},
      {C::tutorialStepKey(C::table2OctopusToturial, C::table2OctopusTomatoToturial),
       "table2OctopusTutorialPlayedisTable2OctopusTomatoTutorialPlayed"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

// Keys whose odd spelling is the save format; a "tidy-up" of any of them loses players' data.
TEST(GameConstants, KeysKeepTheirSavedSpelling) {
  // A constant's name does not predict its text: timerOfTable4BreadMaker is stored under a table 1
  // key and table4BlueBerries under a sprinkles key. Both sides are therefore spelled out.
  const std::map<std::string, std::string> keys = {
      {C::Top_Performer, "Top Performer "},
      {C::Manful_Cook, "Manful Cook "},
      {C::Good_Day, "Good Day!"},
      {C::Hot_Summer_Cold_Winter, "Hot Summer/Cold Winter"},
      {C::Industrious_Cook, "Industrious_Cook"},
      {C::timerOfTable4BreadMaker, "timerOfTable1BreadMaker_"},
      {C::unlockTable4EggPlates, "UNLOCK_TABLE_1_EGG_PLATES_"},
      {C::timerOfTable2_Jug, "timerOfTable2Jug_"},
      {C::timerOfTable3_Juicer, "timerOfTable3Juicer_"},
      {C::timerOfTable3_IceCream, "timerOfTable3IceCream_"},
      {C::upgradeTable1SaladTomato, "UPGRADE_TABLE_SALAD_TOMATO_"},
      {C::energyTimeInMiliSecondsForDifference, "energyTimeInMiliSecondsDorDifference"},
      {C::numberOfExtraCustomerBoosts, "TotalNumberOFExrtaCustomerBoosts"},
      {C::numberOfExtraTimeBoosts, "TotalNumberOFExrtTimeBoosts"},
      {C::autoServeBoostFirstUse, "noAutoServeBoostFirstUse"},
      {C::priceOfCupCake, "PRICE_OF_CUP_CAKE"},
      {C::table2OcopusPlate, "TABLE2_OCTOPUS_PALTE"},
      {C::table4BlueBerries, "TABLE4_SPRINKLES"},
      {C::keyValue, "KeyValueOfResturent"},
      {C::totalGems, "TotalGemsOfTheGame"},
  };
  for (const auto& [actual, expected] : keys) EXPECT_EQ(actual, expected);
  // The trailing space is part of the key, so trimming it would look up another entry.
  EXPECT_NE(C::Top_Performer, "Top Performer");
}

TEST(GameConstants, EveryPriceAndTimerHasAKeyOfItsOwn) {
  // Maps each key's text to the first property that claimed it, so a clash can name both.
  std::map<std::string, std::string> owners;
// Expanded once per property in the list. emplace leaves an existing entry alone and returns fresh
// as false, with `it` at the earlier owner. The field and initial arguments are not needed here.
#define PANQUETTE_COLLECT(property, key, field, initial)                                               \
  {                                                                                                    \
    const auto [it, fresh] = owners.emplace(GameConstants::key, #property);                            \
    EXPECT_TRUE(fresh) << #property << " shares \"" << GameConstants::key << "\" with " << it->second; \
  }
  // A shared key adds no entry, so the count that follows notices duplicates as well as properties
  // added to or dropped from the list.
  PANQUETTE_ECONOMY_PRICE_AND_TIMER_PROPERTIES(PANQUETTE_COLLECT)
#undef PANQUETTE_COLLECT
  EXPECT_EQ(owners.size(), 65u);
  // The bread add-on's price key is ours to choose; it must not be the sprinkles' or the bread's.
  EXPECT_NE(C::priceOfTable4_Egg_BreadAddon, C::priceOfTable4_Egg_Sprinkles);
  EXPECT_NE(C::priceOfTable4_Egg_BreadAddon, C::priceOfTable4Bread);
}

TEST(GameConstants, TextTablesAndTutorialLevels) {
  EXPECT_EQ(C::sideTargetText[0], "");
  EXPECT_EQ(C::sideTargetText[3], "Don't DISPOSE any item!");
  // Sampling separate positions catches an inserted or removed line, which would shift the later
  // texts to other indexes.
  EXPECT_EQ(C::tutorialText[0], "Tap on steak.");
  EXPECT_EQ(C::tutorialText[16], "Tap on noodles");
  EXPECT_EQ(C::tutorialText[31], "Tap on Cream");
  EXPECT_EQ(C::tutorialText_table4[7], "Tap on Cheese Bowl.");
  EXPECT_EQ(C::levelNumberForTutorial, (std::array<int, 4>{1, 11, 31, 51}));
  EXPECT_EQ(C::normalAnimCustomer, 2);
  EXPECT_EQ(C::checkForWatchVideo, "CheckForRewardedVideo");
}

}  // namespace
