/*
 * Gives the program one shared spelling for the texts and numbers it looks things up by, so that
 * code which writes a saved value and code which reads it back name the same entry. Fixed keys are
 * constants; keys that depend on a level, an object, a side target or an achievement come from
 * static functions that take the varying part and return a new string. The strings and string
 * tables are only declared here and need one definition each in a source file, while the constexpr
 * numbers are complete as they stand. The initialiser of a static object in another source file
 * must not read the strings, because C++ leaves the initialisation order between source files
 * open.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

// The game's table of constants: the preference keys under which all saved state lives,
// the ingredient ids, the hint and side-target texts, the achievement names and a few numbers. The
// key strings are the save format: spellings, blanks and trailing characters must never change.
// Nothing here is saved; only `checkForWatchVideo` changes while the game runs.
class GameConstants {
 public:
  // With the default constructor deleted, a declaration such as "GameConstants g;" does not
  // compile. Every data member is static, so there is one copy for the whole program, reached as
  // GameConstants::totalCoins, and an object would carry no state.
  GameConstants() = delete;

  // Per-level and per-object keys, built by concatenation (levels in decimal, no separator).
  // "LevelNumber" + "SubLevelsOfResturent" + level: the job of the level completed last.
  static std::string levelJobKey(int level);
  // "GotKeyOfLevel" + level: the "Key" value of the level's job completed last.
  static std::string levelKeyKey(int level);
  // "GotKeyOfLevel" + "isAdded of" + level: 1 once the level's key was counted.
  static std::string levelKeyAddedKey(int level);
  // "First_Level_Status" + level: 1 once the first dish was served under the first-level tutorial.
  static std::string firstLevelStatusKey(int level);
  // "LevelNumber" + level: written when the map's loading screen starts the level.
  static std::string levelLoadedKey(int level);
  // "Unlock_Item_Status" + station object name (+ "Particles").
  static std::string unlockItemKey(std::string_view objectName);
  // Takes the same object name as unlockItemKey and differs only by the ending: "Stove" gives
  // "Unlock_Item_StatusStove" there and "Unlock_Item_StatusStoveParticles" here. An object that is
  // itself named "StoveParticles" would therefore share its item key with the particles key of
  // "Stove", so object names must not end in that word. The returned string owns its characters
  // and stays valid after the text behind the view is gone.
  static std::string unlockParticlesKey(std::string_view objectName);
  // "COINS_UPGRADED_" + the upgrade-count key of a machine.
  static std::string coinsUpgradedKey(std::string_view upgradeKey);
  // "RunTutorialForSideTarget_" + side target number, and the tutorial id "UseForSidetutprial" + n.
  static std::string sideTargetTutorialKey(int sideTarget);
  // Returns a tutorial id, which is a different text from the preference key that
  // sideTargetTutorialKey builds for the same number: 2 gives "UseForSidetutprial2" here and
  // "RunTutorialForSideTarget_2" there. sideTargetText has four entries and entry 0 means no side
  // target, so the numbers that stand for a real target are 1 to 3.
  static std::string sideTargetTutorialId(int sideTarget);
  // "Claimed_" + achievement name: holds "True" once the achievement was claimed.
  static std::string claimedKey(std::string_view achievementName);
  // "isThisLEvelUpgradeClicked" + level.
  static std::string levelUpgradeClickedKey(int level);
  // One step of one tutorial variant: the two key strings joined.
  static std::string tutorialStepKey(std::string_view variantKey, std::string_view stepKey);

  // Indexed by a job's side target number; entry 0 is the empty text (no side target).
  static const std::array<std::string, 4> sideTargetText;
  // Hint texts of the tutorials of restaurants 1 to 3.
  static const std::array<std::string, 32> tutorialText;
  // Hint texts of the restaurant-4 tutorial; each index is also its target index.
  static const std::array<std::string, 8> tutorialText_table4;
  // The first level of each restaurant in play order (restaurants 4, 1, 2, 3).
  static constexpr std::array<int, 4> levelNumberForTutorial = {1, 11, 31, 51};
  // Prefix of the side-target tutorial ids.
  static const std::string sideTargetTutorial;

  // The customer animator's integer parameter and its values.
  static const std::string customerState;
  // The five values run from 0 to 4 without gaps or repeats, and they have to agree with the
  // transitions set up in the animator, which the compiler cannot check. As constexpr static
  // members they are implicitly inline since C++17, so they need no definition in a source file
  // and can serve as case labels. A changed value reaches other code only when that code is
  // compiled again.
  static constexpr int moveAnimCustomer = 0;
  static constexpr int hyAnimCustomer = 1;
  static constexpr int normalAnimCustomer = 2;
  static constexpr int smileAnimCustomer = 3;
  static constexpr int angryAnimCustomer = 4;

  // Run-time marker, not a key: the main menu's free-coins button sets it to "MainMenucheck" and its
  // rewarded video pays only while it holds that text.
  static std::string checkForWatchVideo;

  // Currencies and collected items.
  static const std::string totalCoins;
  // This is the name of the saved entry, not the amount. Code has to look the amount up under this
  // text; using the constant itself where a number is meant gives a string.
  static const std::string totalGems;
  static const std::string totalEnergy;
  static const std::string totalCupCakes;
  static const std::string keyValue;

  // Booster stocks, switches and first-use flags.
  static const std::string numberOfInstantCookBoosts;
  // A booster is spread over several keys in this group. For the no-burn booster the stock is
  // here, the switch is noBurnStove and the first-use flag is noBurnBoostFirstUse. The keys are
  // independent entries, so changing the stock does not touch the switch or the flag; code that
  // changes one has to update the others itself.
  static const std::string numberOfNoBurnBoosts;
  static const std::string numberOfCustomerBoosts;
  static const std::string numberOfDoubleCoinsBoosts;
  // Easily confused with numberOfAutoServeBoosts near the end of the class. Both are plain
  // strings, so the compiler accepts either one, but they are separate members and this is the one
  // that belongs to the booster stocks.
  static const std::string numberOfAutoServeCustomerBoosts;
  static const std::string numberOfExtraCustomerBoosts;
  static const std::string numberOfExtraTimeBoosts;
  static const std::string noAngryCustomer;
  static const std::string noBurnStove;
  static const std::string instantCooking;
  static const std::string doubleCoins;
  static const std::string autoServeCustomers;
  // The auto-serve booster has this additional key beside its stock, its switch autoServeCustomers
  // and its first-use flag autoServeBoostFirstUse. The other boosters have no matching "Unlocked"
  // member, so code that treats all boosters alike needs a special case here.
  static const std::string isautoServeCustomersUnlocked;
  static const std::string noBurnBoostFirstUse;
  static const std::string instantCookBoostFirstUse;
  static const std::string noAngryCustomerBoostFirstUse;
  static const std::string doubleCoinsBoostFirstUse;
  static const std::string autoServeBoostFirstUse;
  // Extra time and extra customers have a stock and a first-try key but no switch in this group,
  // unlike instant cooking, no-burn, no angry customers, double coins and auto-serve. A loop over
  // boosters cannot assume that each one has a switch key.
  static const std::string firstTryExtraTime;
  static const std::string firstTryExtraCustomer;

  // Level progress.
  static const std::string levelNumber;
  static const std::string selectedLevelNumber;
  static const std::string selectedSubLevelNumber;
  static const std::string shouldTargetScreenOn;
  static const std::string UnlockSecondRestaurant;
  static const std::string UnlockThirdRestaurant;
  static const std::string UnlockFourthRestaurant;
  static const std::string keyGot;
  static const std::string subLevels;
  static const std::string tutorialLevel1Status;
  static const std::string unlockItemsStatus;

  // Settings, prompts and advert pacing.
  static const std::string soundStatus;
  static const std::string musicStatus;
  static const std::string dialogueCounter;
  static const std::string adsCounter;
  static const std::string upgradeClickedToturial;
  static const std::string DonotTrahItem_tutorial;
  static const std::string runtutorialForSideTarget;

  // Energy timer (the two millisecond keys hold strings).
  static const std::string lifeRestoreStatus;
  static const std::string energyTimeToStore;
  // The value has to be read and written as a string and converted by the caller. A signed 32-bit
  // integer ends at 2,147,483,647, which is about 24.8 days of milliseconds (2,147,483,647 /
  // 86,400,000), so a count of milliseconds since a distant epoch would not fit in one. Accessing
  // this key with an integer call would not match the stored type.
  static const std::string energyTimeInMiliSecondsToStore;
  static const std::string energyTimeInMiliSecondsForDifference;
  // Differs from the key before it only by the leading "is" and the word "Store". That one holds a
  // millisecond text and this one is not among the two string-valued keys, so swapping them
  // compiles but mixes up the value types.
  static const std::string isEnergyTimeInMiliSecondsStoreForDifference;
  static const std::string isCurrentTimeSavedForEnergy;
  static const std::string minSavedForEnergy;
  static const std::string differenceMinSavedForEnergy;
  static const std::string energyDownStatus;
  static const std::string secSavedForEnergy;
  static const std::string isTimerRunningForEnergy;
  static const std::string firstTimeGiveAssets;

  // Prices and timers, read and written through the economy's properties.
  static const std::string priceOfTable1Steak;
  static const std::string priceOfTable1Tikka;
  // The identifier and the key text are separate things. Renaming this member changes source code
  // only, while editing the text in its definition makes the program look under a new entry, so a
  // price already saved under the old text is no longer found. Underscores are placed differently
  // from name to name in this group, so an identifier cannot be worked out from its neighbours.
  static const std::string priceOfTable1_Salad_Tomato;
  static const std::string priceOfTable1_Salad_Lettuce;
  static const std::string priceOfTable1_Sauce_Red;
  static const std::string priceOfTable1_Sauce_Brown;
  static const std::string priceOfTable1Juice;
  static const std::string priceOfTable1Cake;
  static const std::string timerOfTable1CookingPattyStove;
  // Stations where food can burn have two timer keys, one for cooking and one for burning; here
  // the partner is timerOfTable1CookingPattyStove. There are seven such pairs: patty, tikka,
  // lobster, octopus, soup, empanada and egg. The other machines, such as the juicer and the cake
  // maker, have a single timer, so code that expects a burning key for every timer would find none
  // for them.
  static const std::string timerOfTable1BurningPattyStove;
  static const std::string timerOfTable1CookingTikkaStove;
  static const std::string timerOfTable1BurningTikkaStove;
  static const std::string timerOfTable1JuicerMachine;
  static const std::string timerOfTable1CakeMaker;
  // Restaurant 2 comes third in play order. Its first level is levelNumberForTutorial[2], which is
  // 31, and the next entry is 51, so it covers levels 31 to 50. The restaurant number in a name is
  // therefore not an index into that array.
  static const std::string priceOfTable2_Salad_Cucumber;
  static const std::string priceOfTable2_Salad_Onion;
  static const std::string priceOfTable2_Sauce_White;
  static const std::string priceOfTable2_Pasta;
  static const std::string priceOfTable2_Lobster;
  static const std::string priceOfTable2_Octopus;
  static const std::string priceOfTable2Juice;
  static const std::string priceOfTable2_VegiCup;
  static const std::string timerOfTable2_Vegi_CupMaker;
  static const std::string timerOfTable2_Jug;
  static const std::string timerOfTable2CookingLobsterStove;
  static const std::string timerOfTable2BurningLobsterStove;
  static const std::string timerOfTable2CookingOctopusStove;
  static const std::string timerOfTable2BurningOctopusStove;
  // Restaurant 3 is the last in play order and starts at level 51, the final entry of
  // levelNumberForTutorial. That array gives no upper limit for it, so code that takes the next
  // entry as the end of a restaurant's range must treat this one separately and not read index 4.
  static const std::string priceOfTable3Juice;
  static const std::string priceOfTable3_Soup;
  static const std::string priceOfTable3_Empanada;
  static const std::string priceOfTable3GreenSauce;
  static const std::string priceOfTable3_Red_Sauce;
  static const std::string priceOfTable3_Chicken;
  static const std::string priceOfTable3_Corn;
  static const std::string priceOfTable3_Tomato;
  static const std::string priceOfTable3_Pie;
  static const std::string priceOfTable3IceCream;
  static const std::string priceOfTable3Pista;
  static const std::string priceOfTable3Mango;
  static const std::string priceOfTable3Strawberry;
  static const std::string priceOfTable3_Cream;
  static const std::string priceOfTable3_PieMango;
  static const std::string priceOfTable3_PieStrawberry;
  static const std::string timerOfTable3_Juicer;
  static const std::string timerOfTable3_IceCream;
  static const std::string timerOfTable3_Pie_CupMaker;
  static const std::string timerOfTable3ChickenSteamer;
  static const std::string timerOfTable3CookingSoupStove;
  static const std::string timerOfTable3BurningSoupStove;
  static const std::string timerOfTable3EmpanadaFryer;
  static const std::string timerOfTable3BurningEmpanadaFryer;
  // Despite its number, restaurant 4 is played first: levelNumberForTutorial[0] is 1 and the next
  // entry is 11, so it covers levels 1 to 10. These prices are the ones a new game meets first.
  static const std::string priceOfTable4Egg;
  static const std::string priceOfTable4Coffee;
  static const std::string priceOfTable4_Egg_Sprinkles;
  static const std::string priceOfTable4_Egg_YellowJam;
  static const std::string priceOfTable4_Egg_Strawberry;
  static const std::string priceOfTable4_Choclate;
  static const std::string priceOfTable4_Egg_BreadAddon;
  static const std::string timerOfTable4CookingEggStove;
  static const std::string timerOfTable4BurningEggStove;
  static const std::string timerOfTable4CoffeeMachine;
  static const std::string timerOfTable4BreadMaker;
  // This price carries no restaurant number, so code that picks a price by restaurant has to
  // handle it on its own.
  static const std::string priceOfCupCake;

  // Upgrade counts: 0 when absent, then 1 and 2.
  static const std::string upgradeTable1Steak;
  // The stored count goes from 0 to 2, and a missing entry counts as 0, so reads must use 0 as the
  // default. The text of this constant is also what coinsUpgradedKey takes: a count key "X" leads
  // to "COINS_UPGRADED_X". Changing the text would thus move two entries, the count and the one
  // derived from it.
  static const std::string upgradeTable1Tikka;
  static const std::string upgradeTable1SaladTomato;
  static const std::string upgradeTable1SaladLettuce;
  static const std::string upgradeTable1SauceRed;
  static const std::string upgradeTable1SauceBrown;
  static const std::string upgradeTable1JuicerMachine;
  static const std::string upgradeTable1CakeMaker;
  // The unlock members follow the same 0 to 2 counting as the upgrade members around them,
  // although the name suggests a yes-or-no flag. A test for "equal to 1" would miss the state
  // after the second step; compare with 0 to ask whether anything was bought.
  static const std::string unlockTable1SteakStoves;
  static const std::string unlockTable1TikkaStoves;
  static const std::string unlockTable1SteakPlates;
  static const std::string unlockTable1TikkaPlates;
  static const std::string upgradeTable2SaladCucumber;
  static const std::string upgradeTable2SaladOnion;
  static const std::string upgradeTable2SauceWhite;
  static const std::string upgradeTable2Pata;
  static const std::string upgradeTable2Lobster;
  static const std::string upgradeTable2Octopus;
  static const std::string upgradeTable2Jug;
  static const std::string upgradeTable2VegiCupMaker;
  static const std::string unlockTable2LobsterStoves;
  static const std::string unlockTable2OctopusStoves;
  static const std::string unlockTable2LobsterPlates;
  static const std::string unlockTable2OctopusPlates;
  static const std::string upgradeTable3Soup;
  static const std::string upgradeTable3Empanada;
  static const std::string upgradeTable3Chicken;
  static const std::string upgradeTable3Corn;
  static const std::string upgradeTable3Tomato;
  static const std::string upgradeTable3GreenSauce;
  static const std::string upgradeTable3RedSauce;
  static const std::string upgradeTable3Cream;
  static const std::string upgradeTable3PieMango;
  static const std::string upgradeTable3PieStrawberry;
  static const std::string upgradeTable3Pista;
  static const std::string upgradeTable3Mango;
  static const std::string upgradeTable3Strawberry;
  // Upgrades of a drink are kept under its machine, while other facts are kept under the drink or
  // the timer. For restaurant 3 the price is priceOfTable3Juice, the timer timerOfTable3_Juicer,
  // the ingredient id table3Juice and the upgrade count this one. Adding a similar item means
  // adding a member to each of these groups.
  static const std::string upgradeTable3Juicer;
  static const std::string upgradeTable3IceCreamMaker;
  static const std::string upgradeTable3PieMaker;
  static const std::string upgradeTable3ChickenSteamer;
  static const std::string unlockTable3SoupStoves;
  static const std::string unlockTable3EmpanadaFryer;
  static const std::string unlockTable3SoupPlates;
  static const std::string unlockTable3EmpanadaPlates;
  static const std::string upgradeTable4Egg;
  static const std::string upgradeTable4EggSprinkles;
  static const std::string upgradeTable4EggBread;
  static const std::string upgradeTable4YellowJam;
  static const std::string upgradeTable4Strawberry;
  static const std::string upgradeTable4Choclate;
  static const std::string upgradeTable4CoffeeMachine;
  static const std::string unlockTable4EggStoves;
  static const std::string unlockTable4EggPlates;
  static const std::string coinsUpgraded;

  // Tutorial flags.
  static const std::string table1SteakToturial;
  // tutorialStepKey joins two such texts with nothing between them, so the order of its arguments
  // matters and the join itself does not show where the first text ends: "ab" + "c" and "a" + "bc"
  // give the same key. New flag texts have to be chosen so that no two combinations in use come
  // out equal.
  static const std::string table1SteakStoveToturial;
  static const std::string table1SteakPlateToturial;
  static const std::string table1TikkaToturial;
  static const std::string table1TikkaStoveToturial;
  static const std::string table1TikkaPlateToturial;
  static const std::string table1VegiTomatoToturial;
  static const std::string table1VegiCucumberToturial;
  static const std::string table1SauceBrownToturial;
  static const std::string table1SauceWhiteToturial;
  static const std::string table1DrinkToturial;
  static const std::string cakeToturial;
  static const std::string cakePlateToturial;
  // Separate from table1SteakToturial, which shares the start of its name. Both are strings, so
  // passing the wrong one compiles and simply reads or writes a different entry. Setting one of
  // them has no effect on the other.
  static const std::string table1SteakToturialCompleted;
  static const std::string table1CucumberToturialCompleted;
  static const std::string table1BrownSauceToturialCompleted;
  static const std::string table1TikkaToturialCompleted;
  static const std::string table1TikkaViggiTomamtoToturialCompleted;
  static const std::string table1TikkaSauceWhiteToturialCompleted;
  static const std::string table2OctopusToturial;
  static const std::string table2OctopusStoveToturial;
  static const std::string table2OctopusPlateToturial;
  static const std::string table2OctopusTomatoToturial;
  static const std::string table2OctopusCucumberToturial;
  static const std::string table2OctopusCucumberTrayToturial;
  static const std::string table2LobsterToturial;
  static const std::string table2LobsterStoveToturial;
  static const std::string table2LobsterPlateToturial;
  static const std::string table2LobsterSauceToturial;
  static const std::string table2LobsterSaladToturial;
  static const std::string table2DrinkToturial;
  static const std::string table2VegiMakerClickedToturial;
  static const std::string table2VegiCupClickedToturial;
  static const std::string table2OctopusToturialCompleted;
  static const std::string table2OctopusCucumberToturialCompleted;
  static const std::string table2OctopusTomatoToturialCompleted;
  // This name and the next two spell the word "Losbter", while the step flags above use "Lobster".
  // A text search has to cover both spellings to find all the flags of this tutorial.
  static const std::string table2LosbterToturialCompleted;
  static const std::string table2LosbterSaladToturialCompleted;
  static const std::string table2LosbterSauceToturialCompleted;
  static const std::string table3EmpanadaToturial;
  static const std::string table3EmpanadaStoveToturial;
  static const std::string table3EmpanadaPlateToturial;
  static const std::string table3EmpanadaGreenSauceToturial;
  static const std::string table3EmpanadaRedSauceToturial;
  static const std::string table3DrinkToturial;
  static const std::string table3SteamerClickToturial;
  static const std::string table3ChickenClickToturial;
  static const std::string table3SoopClickToturial;
  static const std::string table3CookedSoopClickToturial;
  static const std::string table3SoopBowlClickToturial;
  static const std::string table3CornClickToturial;
  static const std::string table3TomatoClickToturial;
  static const std::string table3IceCreamClickedToturial;
  static const std::string table3IceCreamCupClickedToturial;
  static const std::string table3IceCreamPistaClickedToturial;
  static const std::string table3IceCreamMangoClickedToturial;
  static const std::string table3IceCreamStrawberryClickedToturial;
  static const std::string table3BhattiClickedToturial;
  static const std::string table3PieCupClickedToturial;
  static const std::string table3PieCreamClickedToturial;
  static const std::string table3PieMangoClickedToturial;
  static const std::string table3PieStrawberryClickedToturial;
  static const std::string table3EmpanadaToturialCompleted;
  static const std::string table3EmpanadaGreenSauceToturialCompleted;
  static const std::string table3EmpanadaRedSauceToturialCompleted;
  static const std::string table3SteamerToturialCompleted;
  static const std::string table3CornToturialCompleted;
  static const std::string table3ToamtoToturialCompleted;
  // The completed flags write "Icecream" and the click flags write "IceCream". C++ names are case
  // sensitive, so the two forms cannot be exchanged, and a case-sensitive search for one misses
  // the other.
  static const std::string table3IcecreamPistaToturialCompleted;
  static const std::string table3IcecreamMangoToturialCompleted;
  static const std::string table3IcecreamStrawberryToturialCompleted;
  static const std::string table3PiecreamToturialCompleted;
  static const std::string table3PieMangoToturialCompleted;
  static const std::string table3PieSttawberryToturialCompleted;
  static const std::string table4EggToturial;
  static const std::string table4EggStoveToturial;
  static const std::string table4EggPlateToturial;
  static const std::string table4BreadToturial;
  static const std::string table4CoffeeToturial;
  static const std::string table4BerriesToturial;
  static const std::string table4ChoclateToturial;
  static const std::string table4jAM_BERRY_Toturial;
  static const std::string table4EggToturialCompleted;
  static const std::string table4BreadToturialCompleted;
  static const std::string table4ChoclateToturialCompleted;
  static const std::string table4JamToturialCompleted;

  // Achievement names; twelve of them are also the keys of the achievement counters. Blanks and
  // punctuation belong to the names.
  static const std::string Nonstop_Cooking_Chef;
  // claimedKey puts "Claimed_" in front of the name exactly as it stands: a name "A B" gives
  // "Claimed_A B", blank included. Where a name is also a counter key, the count lies under the
  // bare name and the claim under the prefixed one, so the two never overwrite each other.
  // Correcting a blank or a punctuation mark in a name would lose both entries in existing saves.
  static const std::string Out_of_Coins;
  static const std::string Good_Day;
  static const std::string Prefect_Cook;
  static const std::string Being_Lazy;
  static const std::string Happy_Customers_Reward;
  static const std::string Customers_Satisfaction;
  static const std::string Bonus_Customer;
  static const std::string Top_Performer;
  static const std::string Food_on_Fire;
  static const std::string Rewarded_Chef;
  static const std::string Hot_Summer_Cold_Winter;
  static const std::string Famous_Restaurant_in_Town;
  static const std::string Coffee_Tycoon;
  static const std::string Highly_Rated;
  static const std::string Popular_Restaurant;
  static const std::string Overtime_Reward;
  static const std::string Make_Investments;
  static const std::string Expansion_Master;
  static const std::string Experience_Chef;
  static const std::string Attendance_Reward;
  static const std::string Quick_Service;
  static const std::string Regular_Player;
  static const std::string Industrious_Cook;
  static const std::string Rich_In_Coins;
  static const std::string Over_Scorer;
  static const std::string Bad_Day;
  static const std::string Swift_Service;
  static const std::string Manful_Cook;
  static const std::string Food_Savior;
  static const std::string Lucky_Chef;
  static const std::string Hoarding_Money;
  static const std::string Top_Kitchen_Up_grader;
  static const std::string Unmatched_Service;
  static const std::string Quench_Customers_Thirst;
  static const std::string Best_Baker;
  static const std::string New_World;
  static const std::string Wasted;
  static const std::string Ultimate_Upgrader;
  static const std::string Be_a_Millionaire;
  static const std::string Max_Upgrades;
  static const std::string Big_investor;
  static const std::string Tips_Collector;
  static const std::string Star_Chef;
  static const std::string Delicious_Crabs;
  static const std::string Fresh_Octopus;
  static const std::string Octopus_Sauce;
  static const std::string Crab_Pasta;
  static const std::string White_Sauce;
  static const std::string Kitchen_Upgrade;
  static const std::string New_Juice_Arrival;
  static const std::string Salad_Machine;
  static const std::string Organic_Salad;
  // Differs from Quick_Service above only in the case of one letter. They are two members with
  // their own definitions, and the compiler accepts either in the same place, so check the letter
  // when adding code for one of them.
  static const std::string Quick_service;
  static const std::string Lighting_Fast;
  static const std::string Serving_Plates;
  static const std::string New_Kitchen;
  static const std::string Make_more_orders;
  static const std::string Max_Stoves;
  static const std::string Inflammable_Kitchen;

  // Ingredient ids.
  static const std::string table1SteakPlate;
  // A plate and the food that goes with it have different ids, here table1TikkaPlate and
  // table1Tikka. Code that matches ingredients must compare the text of the strings with ==, not
  // their addresses, since a copy has the same text in another place.
  static const std::string table1TikkaPlate;
  static const std::string table1Steak;
  static const std::string table1Tikka;
  static const std::string table1Cucumber;
  static const std::string table1Tomato;
  static const std::string table1RedSauce;
  static const std::string table1BrownSauce;
  static const std::string table1Juice;
  static const std::string table1Cake;
  static const std::string table2OcopusPlate;
  static const std::string table2LobsterPlate;
  static const std::string table2Octopus;
  static const std::string table2Lobster;
  static const std::string table2Cucumber;
  static const std::string table2Onion;
  static const std::string table2SauceWhite;
  static const std::string table2Pasta;
  static const std::string table2VegiCup;
  static const std::string table2Juice;
  static const std::string table3EmpanadaPlate;
  static const std::string table3SoupPlate;
  static const std::string table3Empanada;
  static const std::string table3Soup;
  static const std::string table3GreenSauce;
  static const std::string table3RedSauce;
  static const std::string table3Chicken;
  static const std::string table3Corn;
  static const std::string table3Tomato;
  static const std::string table3Pie;
  static const std::string table3IceCream;
  // One topping appears in three groups: this id, the price key priceOfTable3Pista and the upgrade
  // key upgradeTable3Pista. Nothing in this class links the three, so code that goes from an id to
  // its price or upgrade count needs its own mapping, and that mapping must be extended with every
  // new id.
  static const std::string table3Pista;
  static const std::string table3Mango;
  static const std::string table3Strawberry;
  static const std::string table3Cream;
  static const std::string table3PieMango;
  static const std::string table3PieStrawberry;
  static const std::string table3Juice;
  static const std::string table4EggPlate;
  static const std::string table4Egg;
  static const std::string table4EggBreadAddon;
  static const std::string table4BlueBerries;
  static const std::string table4Choco;
  static const std::string table4Yellowjam;
  static const std::string table4Strawberry;
  static const std::string table4Coffee;

  // Keys kept for the save format that nothing reads or writes.
  static const std::string numberOfAutoServeBoosts;
  // The texts in this group still count as taken. A save may hold a value under one of them, so a
  // new key given the same text could start with that leftover value instead of its default.
  static const std::string SpentTotalCoins;
  static const std::string oldAppVersion;
  static const std::string isCoinsGiven;
  static const std::string saveCurrentMinForEnergy;
  static const std::string dailySpinInMiliSecondsToStore;
  static const std::string isDailySpinForFirstTime;
  static const std::string resturenItemToturial;
  static const std::string gamePlayNumber;
  static const std::string starsOfGamePlay;
  static const std::string rateUsDialogueStatus;
  static const std::string assetBundelStatus;
  static const std::string isUpgradeButtonClicked;
  static const std::string levelStar;
  static const std::string scrolValueConstant;
  static const std::string levelNumberItemUnlock;
  static const std::string levelNumberItemUnlockIndex;
  static const std::string selectedLevelTimeOfCustomer;
  static const std::string selectedLevelTargetCustomers;
  static const std::string selectedLevelTotalCustomers;
  static const std::string T4_A1_Tutorial_completed;
  static const std::string T4_A2_Tutorial_completed;
  static const std::string priceOfTable4Bread;
  static const std::string upgradeTable4BreadMaker;
};
