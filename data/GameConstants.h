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
  static std::string unlockParticlesKey(std::string_view objectName);
  // "COINS_UPGRADED_" + the upgrade-count key of a machine.
  static std::string coinsUpgradedKey(std::string_view upgradeKey);
  // "RunTutorialForSideTarget_" + side target number, and the tutorial id "UseForSidetutprial" + n.
  static std::string sideTargetTutorialKey(int sideTarget);
  static std::string sideTargetTutorialId(int sideTarget);
  // "Claimed_" + achievement name: holds "True" once the achievement was claimed.
  static std::string claimedKey(std::string_view achievementName);
  // "isThisLEvelUpgradeClicked" + level.
  static std::string levelUpgradeClickedKey(int level);
  // One step of one tutorial variant: the two key strings joined.
  static std::string tutorialStepKey(std::string_view variantKey, std::string_view stepKey);

  // Indexed by a job's side target number; entry 0 is the empty text (no side target).
  inline static const std::array<std::string, 4> sideTargetText = {
      "", "No Customer should get ANGRY!", "No Item should BURN!", "Don't DISPOSE any item!"};
  // Hint texts of the tutorials of restaurants 1 to 3.
  inline static const std::array<std::string, 32> tutorialText = {"Tap on steak.",
                                                                  "Tap on cooked steak.",
                                                                  "Tap on plate.",
                                                                  "Tap on shashlik.",
                                                                  "Tap on cooked shashlik.",
                                                                  "Tap on cake.",
                                                                  "Tap on juice.",
                                                                  "Tap on salad.",
                                                                  "Tap on sauce.",
                                                                  "Tap on fish.",
                                                                  "Tap on cooked fish.",
                                                                  "Tap on lobster.",
                                                                  "Tap on cooked lobster.",
                                                                  "Tap on machine.",
                                                                  "Tap on salad cup",
                                                                  "Tap on cucumber",
                                                                  "Tap on noodles",
                                                                  "Tap on lemones",
                                                                  "Tap on Empanada.",
                                                                  "Tap on fried Empanada",
                                                                  "Tap on Steamer",
                                                                  "Tap on Soop Bowl",
                                                                  "Tap on Chicken",
                                                                  "Tap on Soop",
                                                                  "Tap on Green Sauce",
                                                                  "Tap on Red Sauce",
                                                                  "Tap on Corn",
                                                                  "Tap on Tomatoes",
                                                                  "Tap on Pista",
                                                                  "Tap on Mango",
                                                                  "Tap on Strawberries",
                                                                  "Tap on Cream"};
  // Hint texts of the restaurant-4 tutorial; each index is also its target index.
  inline static const std::array<std::string, 8> tutorialText_table4 = {
      "Tap on Egg Bowl.",    "Tap on Cooked Egg.",       "Tap on Plate.",          "Tap on Bread.",
      "Tap on Juice Glass.", "Tap on BlueBerries Bowl.", "Tap on Chocolate Bowl.", "Tap on Cheese Bowl."};
  // The first level of each restaurant in play order (restaurants 4, 1, 2, 3).
  static constexpr std::array<int, 4> levelNumberForTutorial = {1, 11, 31, 51};
  // Prefix of the side-target tutorial ids.
  inline static const std::string sideTargetTutorial = "UseForSidetutprial";

  // The customer animator's integer parameter and its values.
  inline static const std::string customerState = "Customer State";
  static constexpr int moveAnimCustomer = 0;
  static constexpr int hyAnimCustomer = 1;
  static constexpr int normalAnimCustomer = 2;
  static constexpr int smileAnimCustomer = 3;
  static constexpr int angryAnimCustomer = 4;

  // Run-time marker, not a key: the main menu's free-coins button sets it to "MainMenucheck" and its
  // rewarded video pays only while it holds that text.
  inline static std::string checkForWatchVideo = "CheckForRewardedVideo";

  // Currencies and collected items.
  inline static const std::string totalCoins = "TotalCoins";
  inline static const std::string totalGems = "TotalGemsOfTheGame";
  inline static const std::string totalEnergy = "TotalEnergyOfTheGame";
  inline static const std::string totalCupCakes = "TotalCupCakesOfTheGame";
  inline static const std::string keyValue = "KeyValueOfResturent";

  // Booster stocks, switches and first-use flags.
  inline static const std::string numberOfInstantCookBoosts = "TotalNumberOFInstantBoosts";
  inline static const std::string numberOfNoBurnBoosts = "TotalNumberOFNoBurnBoosts";
  inline static const std::string numberOfCustomerBoosts = "TotalNumberOFCustomersBoosts";
  inline static const std::string numberOfDoubleCoinsBoosts = "TotalNumberOFDoubleCoinsBoosts";
  inline static const std::string numberOfAutoServeCustomerBoosts = "TotalNumberOFAutoServeCustomerBoosts";
  inline static const std::string numberOfExtraCustomerBoosts = "TotalNumberOFExrtaCustomerBoosts";
  inline static const std::string numberOfExtraTimeBoosts = "TotalNumberOFExrtTimeBoosts";
  inline static const std::string noAngryCustomer = "isAutoOnOfCustomer";
  inline static const std::string noBurnStove = "isAutoOnOfStove";
  inline static const std::string instantCooking = "isInstantCookingOn";
  inline static const std::string doubleCoins = "isDoubleCoinsOn";
  inline static const std::string autoServeCustomers = "autoServeCustomersOn";
  inline static const std::string isautoServeCustomersUnlocked = "isAutoServeCustomersUnlocked";
  inline static const std::string noBurnBoostFirstUse = "noBurnStoveBoostFirstUse";
  inline static const std::string instantCookBoostFirstUse = "instantCookBoostFirstUse";
  inline static const std::string noAngryCustomerBoostFirstUse = "noAngryCustomerBoostFirstUse";
  inline static const std::string doubleCoinsBoostFirstUse = "doubleCoinsBoostFirstUse";
  inline static const std::string autoServeBoostFirstUse = "noAutoServeBoostFirstUse";
  inline static const std::string firstTryExtraTime = "firstTryExtraTime";
  inline static const std::string firstTryExtraCustomer = "firstTryExtraCustomer";

  // Level progress.
  inline static const std::string levelNumber = "LevelNumber";
  inline static const std::string selectedLevelNumber = "selectedLevelNumber";
  inline static const std::string selectedSubLevelNumber = "selectedSubLevelNumber";
  inline static const std::string shouldTargetScreenOn = "shouldTargetScreenOn";
  inline static const std::string UnlockSecondRestaurant = "UnlockSecondRestaurant";
  inline static const std::string UnlockThirdRestaurant = "UnlockThirdRestaurant";
  inline static const std::string UnlockFourthRestaurant = "UnlockFourthRestaurant";
  inline static const std::string keyGot = "GotKeyOfLevel";
  inline static const std::string subLevels = "SubLevelsOfResturent";
  inline static const std::string tutorialLevel1Status = "First_Level_Status";
  inline static const std::string unlockItemsStatus = "Unlock_Item_Status";

  // Settings, prompts and advert pacing.
  inline static const std::string soundStatus = "SoundStatus";
  inline static const std::string musicStatus = "MusicStatus";
  inline static const std::string dialogueCounter = "DialogueCounter";
  inline static const std::string adsCounter = "AdsCounter";
  inline static const std::string upgradeClickedToturial = "isUpgradeClickedTutorialPlayed";
  inline static const std::string DonotTrahItem_tutorial = "DonotTrahItem_tutorial";
  inline static const std::string runtutorialForSideTarget = "RunTutorialForSideTarget_";

  // Energy timer (the two millisecond keys hold strings).
  inline static const std::string lifeRestoreStatus = "LifeRestoreStatus";
  inline static const std::string energyTimeToStore = "SaveSecStatusForEnergy";
  inline static const std::string energyTimeInMiliSecondsToStore = "energyTimeInMiliSecondsToStore";
  inline static const std::string energyTimeInMiliSecondsForDifference =
      "energyTimeInMiliSecondsDorDifference";
  inline static const std::string isEnergyTimeInMiliSecondsStoreForDifference =
      "isEnergyTimeInMiliSecondsStoreForDifference";
  inline static const std::string isCurrentTimeSavedForEnergy = "isCurrentTimeSaveForEnergy";
  inline static const std::string minSavedForEnergy = "MinSavedForEnergy";
  inline static const std::string differenceMinSavedForEnergy = "differenceMinSavedForEnergy";
  inline static const std::string energyDownStatus = "EnergyDownStatus";
  inline static const std::string secSavedForEnergy = "secSavedForEnergy";
  inline static const std::string isTimerRunningForEnergy = "isTimerRunningForEnergy";
  inline static const std::string firstTimeGiveAssets = "firstTimeGiveAssets";

  // Prices and timers, read and written through the economy's properties.
  inline static const std::string priceOfTable1Steak = "priceOfTable1Steak_";
  inline static const std::string priceOfTable1Tikka = "priceOfTable1Tikka_";
  inline static const std::string priceOfTable1_Salad_Tomato = "priceOfTable1_Salad_Tomato_";
  inline static const std::string priceOfTable1_Salad_Lettuce = "priceOfTable1_Salad_Lettuce_";
  inline static const std::string priceOfTable1_Sauce_Red = "priceOfTable1_Sauce_Red_";
  inline static const std::string priceOfTable1_Sauce_Brown = "priceOfTable1_Sauce_Brown_";
  inline static const std::string priceOfTable1Juice = "priceOfTable1Juice_";
  inline static const std::string priceOfTable1Cake = "priceOfTable1Cake_";
  inline static const std::string timerOfTable1CookingPattyStove = "timerOfTable1CookingPattyStove_";
  inline static const std::string timerOfTable1BurningPattyStove = "timerOfTable1BurningPattyStove_";
  inline static const std::string timerOfTable1CookingTikkaStove = "timerOfTable1CookingTikkaStove_";
  inline static const std::string timerOfTable1BurningTikkaStove = "timerOfTable1BurningTikkaStove_";
  inline static const std::string timerOfTable1JuicerMachine = "timerOfTable1JuicerMachine_";
  inline static const std::string timerOfTable1CakeMaker = "timerOfTable1CakeMaker_";
  inline static const std::string priceOfTable2_Salad_Cucumber = "priceOfTable2_Salad_Cucumber_";
  inline static const std::string priceOfTable2_Salad_Onion = "priceOfTable2_Salad_Onion_";
  inline static const std::string priceOfTable2_Sauce_White = "priceOfTable2_Sauce_White_";
  inline static const std::string priceOfTable2_Pasta = "priceOfTable2_Pasta_";
  inline static const std::string priceOfTable2_Lobster = "priceOfTable2_Lobster_";
  inline static const std::string priceOfTable2_Octopus = "priceOfTable2_Octopus_";
  inline static const std::string priceOfTable2Juice = "priceOfTable2Juice_";
  inline static const std::string priceOfTable2_VegiCup = "priceOfTable2_VegiCup_";
  inline static const std::string timerOfTable2_Vegi_CupMaker = "timerOfTable2_Vegi_CupMaker_";
  inline static const std::string timerOfTable2_Jug = "timerOfTable2Jug_";
  inline static const std::string timerOfTable2CookingLobsterStove = "timerOfTable2CookingLobsterStove_";
  inline static const std::string timerOfTable2BurningLobsterStove = "timerOfTable2BurningLobsterStove_";
  inline static const std::string timerOfTable2CookingOctopusStove = "timerOfTable2CookingOctopusStove_";
  inline static const std::string timerOfTable2BurningOctopusStove = "timerOfTable2BurningOctopusStove_";
  inline static const std::string priceOfTable3Juice = "priceOfTable3Juice_";
  inline static const std::string priceOfTable3_Soup = "priceOfTable3_Soup_";
  inline static const std::string priceOfTable3_Empanada = "priceOfTable3_Empanada_";
  inline static const std::string priceOfTable3GreenSauce = "priceOfTable3GreenSauce_";
  inline static const std::string priceOfTable3_Red_Sauce = "priceOfTable3_Red_Sauce_";
  inline static const std::string priceOfTable3_Chicken = "priceOfTable3_Chicken_";
  inline static const std::string priceOfTable3_Corn = "priceOfTable3_Corn_";
  inline static const std::string priceOfTable3_Tomato = "priceOfTable3_Tomato_";
  inline static const std::string priceOfTable3_Pie = "priceOfTable3_Pie_";
  inline static const std::string priceOfTable3IceCream = "priceOfTable3IceCream_";
  inline static const std::string priceOfTable3Pista = "priceOfTable3Pista_";
  inline static const std::string priceOfTable3Mango = "priceOfTable3Mango_";
  inline static const std::string priceOfTable3Strawberry = "priceOfTable3Strawberry_";
  inline static const std::string priceOfTable3_Cream = "priceOfTable3_Cream_";
  inline static const std::string priceOfTable3_PieMango = "priceOfTable3_PieMango_";
  inline static const std::string priceOfTable3_PieStrawberry = "priceOfTable3_PieStrawberry_";
  inline static const std::string timerOfTable3_Juicer = "timerOfTable3Juicer_";
  inline static const std::string timerOfTable3_IceCream = "timerOfTable3IceCream_";
  inline static const std::string timerOfTable3_Pie_CupMaker = "timerOfTable3_Pie_CupMaker_";
  inline static const std::string timerOfTable3ChickenSteamer = "timerOfTable3ChickenSteamer_";
  inline static const std::string timerOfTable3CookingSoupStove = "timerOfTable3CookingSoupStove_";
  inline static const std::string timerOfTable3BurningSoupStove = "timerOfTable3BurningSoupStove_";
  inline static const std::string timerOfTable3EmpanadaFryer = "timerOfTable3EmpanadaFryer_";
  inline static const std::string timerOfTable3BurningEmpanadaFryer = "timerOfTable3BurningEmpanadaFryer_";
  inline static const std::string priceOfTable4Egg = "priceOfTable4Egg_";
  inline static const std::string priceOfTable4Coffee = "priceOfTable4Coffee_";
  inline static const std::string priceOfTable4_Egg_Sprinkles = "priceOfTable4_Egg_Sprinkles_";
  inline static const std::string priceOfTable4_Egg_YellowJam = "priceOfTable4_Egg_YellowJam_";
  inline static const std::string priceOfTable4_Egg_Strawberry = "priceOfTable4_Egg_Strawberry_";
  inline static const std::string priceOfTable4_Choclate = "priceOfTable4_Choclate_";
  inline static const std::string priceOfTable4_Egg_BreadAddon = "priceOfTable4_Egg_BreadAddon_";
  inline static const std::string timerOfTable4CookingEggStove = "timerOfTable4CookingEggStove_";
  inline static const std::string timerOfTable4BurningEggStove = "timerOfTable4BurningEggStove_";
  inline static const std::string timerOfTable4CoffeeMachine = "timerOfTable4CoffeeMachine_";
  inline static const std::string timerOfTable4BreadMaker = "timerOfTable1BreadMaker_";
  inline static const std::string priceOfCupCake = "PRICE_OF_CUP_CAKE";

  // Upgrade counts: 0 when absent, then 1 and 2.
  inline static const std::string upgradeTable1Steak = "UPGRADE_TABLE_1_STEAK_";
  inline static const std::string upgradeTable1Tikka = "UPGRADE_TABLE_1_TIKKA_";
  inline static const std::string upgradeTable1SaladTomato = "UPGRADE_TABLE_SALAD_TOMATO_";
  inline static const std::string upgradeTable1SaladLettuce = "UPGRADE_TABLE_SALAD_LETTUCE_";
  inline static const std::string upgradeTable1SauceRed = "UPGRADE_TABLE_1_SAUCE_RED_";
  inline static const std::string upgradeTable1SauceBrown = "UPGRADE_TABLE_1_SAUCE_BROWN_";
  inline static const std::string upgradeTable1JuicerMachine = "UPGRADE_TABLE_1_JUICER_MACHINE_";
  inline static const std::string upgradeTable1CakeMaker = "UPGRADE_TABLE_1_CAKE_MAKER_";
  inline static const std::string unlockTable1SteakStoves = "UNLOCK_TABLE_1_PATTY_STOVE_";
  inline static const std::string unlockTable1TikkaStoves = "UNLOCK_TABLE_1_TIKKA_STOVE_";
  inline static const std::string unlockTable1SteakPlates = "UNLOCK_TABLE_1_STEAK_PLATES_";
  inline static const std::string unlockTable1TikkaPlates = "UNLOCK_TABLE_1_TIKKA_PLATES_";
  inline static const std::string upgradeTable2SaladCucumber = "UPGRADE_TABLE_2_SALAD_CUCUMBER_";
  inline static const std::string upgradeTable2SaladOnion = "UPGRADE_TABLE_2_SALAD_ONION_";
  inline static const std::string upgradeTable2SauceWhite = "UPGRADE_TABLE_2_SAUCE_WHITE_";
  inline static const std::string upgradeTable2Pata = "UPGRADE_TABLE_2_PASTA_";
  inline static const std::string upgradeTable2Lobster = "UPGRADE_TABLE_2_LOBSTER_";
  inline static const std::string upgradeTable2Octopus = "UPGRADE_TABLE_2_OCTOPUS_";
  inline static const std::string upgradeTable2Jug = "UPGRADE_TABLE_2_JUG_";
  inline static const std::string upgradeTable2VegiCupMaker = "UPGRADE_TABLE_2_VEGI_CUP_MAKER_";
  inline static const std::string unlockTable2LobsterStoves = "UNLOCK_TABLE_2_LOBSTER_STOVE_";
  inline static const std::string unlockTable2OctopusStoves = "UNLOCK_TABLE_2_OCTOPUS_STOVE_";
  inline static const std::string unlockTable2LobsterPlates = "UNLOCK_TABLE_2_LOBSTER_PLATES_";
  inline static const std::string unlockTable2OctopusPlates = "UNLOCK_TABLE_2_OCTOPUS_PLATES_";
  inline static const std::string upgradeTable3Soup = "UPGRADE_TABLE_3_SOUP_";
  inline static const std::string upgradeTable3Empanada = "UPGRADE_TABLE_3_EMPANADA_";
  inline static const std::string upgradeTable3Chicken = "UPGRADE_TABLE_3_CHICKEN_";
  inline static const std::string upgradeTable3Corn = "UPGRADE_TABLE_3_CORN_";
  inline static const std::string upgradeTable3Tomato = "UPGRADE_TABLE_3_TOMATO_";
  inline static const std::string upgradeTable3GreenSauce = "UPGRADE_TABLE_3_GREEN_SAUCE_";
  inline static const std::string upgradeTable3RedSauce = "UPGRADE_TABLE_3_RED_SAUCE_";
  inline static const std::string upgradeTable3Cream = "UPGRADE_TABLE_3_CREAM_";
  inline static const std::string upgradeTable3PieMango = "UPGRADE_TABLE_3_PIE_MANGO_";
  inline static const std::string upgradeTable3PieStrawberry = "UPGRADE_TABLE_3_PIE_STRAWBERRY_";
  inline static const std::string upgradeTable3Pista = "UPGRADE_TABLE_3_PISTA_";
  inline static const std::string upgradeTable3Mango = "UPGRADE_TABLE_3_MANGO_";
  inline static const std::string upgradeTable3Strawberry = "UPGRADE_TABLE_3_STRAWBERRY_";
  inline static const std::string upgradeTable3Juicer = "UPGRADE_TABLE_3_JUICER_MACHINE_";
  inline static const std::string upgradeTable3IceCreamMaker = "UPGRADE_TABLE_3_ICE_CREAM_MAKER_";
  inline static const std::string upgradeTable3PieMaker = "UPGRADE_TABLE_3_PIE_MAKER_";
  inline static const std::string upgradeTable3ChickenSteamer = "UPGRADE_TABLE_3_CHICKEN_STEAMER_";
  inline static const std::string unlockTable3SoupStoves = "UNLOCK_TABLE_3_SOUP_STOVE_";
  inline static const std::string unlockTable3EmpanadaFryer = "UNLOCK_TABLE_3_EMPANADA_FRYER_";
  inline static const std::string unlockTable3SoupPlates = "UNLOCK_TABLE_3_SOUP_PLATES_";
  inline static const std::string unlockTable3EmpanadaPlates = "UNLOCK_TABLE_3_EMPANADA_PLATES_";
  inline static const std::string upgradeTable4Egg = "UPGRADE_TABLE_4_EGG_";
  inline static const std::string upgradeTable4EggSprinkles = "UPGRADE_TABLE_4_EGG_SPRINKLES_";
  inline static const std::string upgradeTable4EggBread = "UPGRADE_TABLE_4_EGG_BREAD_";
  inline static const std::string upgradeTable4YellowJam = "UPGRADE_TABLE_4_EGG_YELLOWJAM_";
  inline static const std::string upgradeTable4Strawberry = "UPGRADE_TABLE_4_EGG_STRAWBERRY_";
  inline static const std::string upgradeTable4Choclate = "UPGRADE_TABLE_4_EGG_CHOCLATE_";
  inline static const std::string upgradeTable4CoffeeMachine = "UPGRADE_TABLE_4_COFFEE_MACHINE_";
  inline static const std::string unlockTable4EggStoves = "UNLOCK_TABLE_4_EGG_STOVE_";
  inline static const std::string unlockTable4EggPlates = "UNLOCK_TABLE_1_EGG_PLATES_";
  inline static const std::string coinsUpgraded = "COINS_UPGRADED_";

  // Tutorial flags.
  inline static const std::string table1SteakToturial = "table1SteakTutorialPlayed";
  inline static const std::string table1SteakStoveToturial = "table1SteakStoveTutorialPlayed";
  inline static const std::string table1SteakPlateToturial = "table1SteakPlateTutorialPlayed";
  inline static const std::string table1TikkaToturial = "table1TikkaTutorialPlayed";
  inline static const std::string table1TikkaStoveToturial = "table1TikkaStoveTutorialPlayed";
  inline static const std::string table1TikkaPlateToturial = "table1TikkaPlateTutorialPlayed";
  inline static const std::string table1VegiTomatoToturial = "istable1VegiTomatoTutorialPlayed";
  inline static const std::string table1VegiCucumberToturial = "table1VegiCucumberTutorialPlayed";
  inline static const std::string table1SauceBrownToturial = "istable1SauceBrownTutorialPlayed";
  inline static const std::string table1SauceWhiteToturial = "istable1SauceWhiteTutorialPlayed";
  inline static const std::string table1DrinkToturial = "isTable1TutorialPlayed";
  inline static const std::string cakeToturial = "isCakeClickTutorialPlayed";
  inline static const std::string cakePlateToturial = "isCakePlateTutorialPlayed";
  inline static const std::string table1SteakToturialCompleted = "table1SteakToturialCompleted";
  inline static const std::string table1CucumberToturialCompleted = "table1CucumberToturialCompleted";
  inline static const std::string table1BrownSauceToturialCompleted = "table1BrownSauceToturialCompleted";
  inline static const std::string table1TikkaToturialCompleted = "table1TikkaToturialCompleted";
  inline static const std::string table1TikkaViggiTomamtoToturialCompleted =
      "table1TikkaViggiTomamtoToturialCompleted";
  inline static const std::string table1TikkaSauceWhiteToturialCompleted =
      "table1TikkaSauceWhiteToturialCompleted";
  inline static const std::string table2OctopusToturial = "table2OctopusTutorialPlayed";
  inline static const std::string table2OctopusStoveToturial = "table2OctopusStoveTutorialPlayed";
  inline static const std::string table2OctopusPlateToturial = "table2OctopusPlateTutorialPlayed";
  inline static const std::string table2OctopusTomatoToturial = "isTable2OctopusTomatoTutorialPlayed";
  inline static const std::string table2OctopusCucumberToturial = "isTable2OctopusCucumberTutorialPlayed";
  inline static const std::string table2OctopusCucumberTrayToturial =
      "isTable2OctopusCucumberTrayTutorialPlayed";
  inline static const std::string table2LobsterToturial = "table2LobsterTutorialPlayed";
  inline static const std::string table2LobsterStoveToturial = "table2LobsterStoveTutorialPlayed";
  inline static const std::string table2LobsterPlateToturial = "table2LobsterPlateTutorialPlayed";
  inline static const std::string table2LobsterSauceToturial = "isTable2LobsterSauceTutorialPlayed";
  inline static const std::string table2LobsterSaladToturial = "isTable2LobsterSaladTutorialPlayed";
  inline static const std::string table2DrinkToturial = "isTable2DrinkTutorialPlayed";
  inline static const std::string table2VegiMakerClickedToturial = "isTable2VegiMakerClickedTutorialPlayed";
  inline static const std::string table2VegiCupClickedToturial = "table2VegiCupClickedTutorialPlayed";
  inline static const std::string table2OctopusToturialCompleted = "table2OctopusToturialCompleted";
  inline static const std::string table2OctopusCucumberToturialCompleted =
      "table2OctopusCucumberToturialCompleted";
  inline static const std::string table2OctopusTomatoToturialCompleted =
      "table2OctopusTomatoToturialCompleted";
  inline static const std::string table2LosbterToturialCompleted = "table2LosbterToturialCompleted";
  inline static const std::string table2LosbterSaladToturialCompleted = "table2LosbterSaladToturialCompleted";
  inline static const std::string table2LosbterSauceToturialCompleted = "table2LosbterSauceToturialCompleted";
  inline static const std::string table3EmpanadaToturial = "table3EmpanadaTutorialPlayed";
  inline static const std::string table3EmpanadaStoveToturial = "table3EmpanadaStoveTutorialPlayed";
  inline static const std::string table3EmpanadaPlateToturial = "table3EmpanadaPlateTutorialPlayed";
  inline static const std::string table3EmpanadaGreenSauceToturial =
      "isTable3EmpanadaGreenSauceTutorialPlayed";
  inline static const std::string table3EmpanadaRedSauceToturial = "isTable3EmpanadaRedSauceTutorialPlayed";
  inline static const std::string table3DrinkToturial = "isTable3DrinkTutorialPlayed";
  inline static const std::string table3SteamerClickToturial = "table3SteamerClickTutorialPlayed";
  inline static const std::string table3ChickenClickToturial = "table3ChickenClickTutorialPlayed";
  inline static const std::string table3SoopClickToturial = "table3SoopClickTutorialPlayed";
  inline static const std::string table3CookedSoopClickToturial = "table3CookedSoopClickTutorialPlayed";
  inline static const std::string table3SoopBowlClickToturial = "table3SoopBowlClickTutorialPlayed";
  inline static const std::string table3CornClickToturial = "table3CornClickTutorialPlayed";
  inline static const std::string table3TomatoClickToturial = "table3TomatoClickTutorialPlayed";
  inline static const std::string table3IceCreamClickedToturial = "isTable3IceCreamClickedTutorialPlayed";
  inline static const std::string table3IceCreamCupClickedToturial = "table3IceCreamClickedTutorialPlayed";
  inline static const std::string table3IceCreamPistaClickedToturial =
      "isTable3IceCreamPistaClickedTutorialPlayed";
  inline static const std::string table3IceCreamMangoClickedToturial =
      "isTable3IceCreamMangoClickedTutorialPlayed";
  inline static const std::string table3IceCreamStrawberryClickedToturial =
      "isTable3IceCreamStrawberryClickedTutorialPlayed";
  inline static const std::string table3BhattiClickedToturial = "isTable3BhattiClickedTutorialPlayed";
  inline static const std::string table3PieCupClickedToturial = "table3PieCupClickedTutorialPlayed";
  inline static const std::string table3PieCreamClickedToturial = "isTable3PieCreamClickedTutorialPlayed";
  inline static const std::string table3PieMangoClickedToturial = "isTable3PieMangoClickedTutorialPlayed";
  inline static const std::string table3PieStrawberryClickedToturial =
      "isTable3PieStrawberryClickedTutorialPlayed";
  inline static const std::string table3EmpanadaToturialCompleted = "table3EmpanadaToturialCompleted";
  inline static const std::string table3EmpanadaGreenSauceToturialCompleted =
      "table3EmpanadaGreenSauceToturialCompleted";
  inline static const std::string table3EmpanadaRedSauceToturialCompleted =
      "table3EmpanadaRedSauceToturialCompleted";
  inline static const std::string table3SteamerToturialCompleted = "table3SteamerToturialCompleted";
  inline static const std::string table3CornToturialCompleted = "table3CornToturialCompleted";
  inline static const std::string table3ToamtoToturialCompleted = "table3ToamtoToturialCompleted";
  inline static const std::string table3IcecreamPistaToturialCompleted =
      "table3IcecreamPistaToturialCompleted";
  inline static const std::string table3IcecreamMangoToturialCompleted =
      "table3IcecreamMangoToturialCompleted";
  inline static const std::string table3IcecreamStrawberryToturialCompleted =
      "table3IcecreamStrawberryToturialCompleted";
  inline static const std::string table3PiecreamToturialCompleted = "table3PiecreamToturialCompleted";
  inline static const std::string table3PieMangoToturialCompleted = "table3PieMangoToturialCompleted";
  inline static const std::string table3PieSttawberryToturialCompleted =
      "table3PieSttawberryToturialCompleted";
  inline static const std::string table4EggToturial = "table4EggTutorialPlayed";
  inline static const std::string table4EggStoveToturial = "table4EggStoveTutorialPlayed";
  inline static const std::string table4EggPlateToturial = "table4EggPlateTutorialPlayed";
  inline static const std::string table4BreadToturial = "table4BreadTutorialPlayed";
  inline static const std::string table4CoffeeToturial = "istable4CoffeeToturialPlayed";
  inline static const std::string table4BerriesToturial = "istable4BerriesToturialPlayed";
  inline static const std::string table4ChoclateToturial = "istable4ChoclateToturialPlayed";
  inline static const std::string table4jAM_BERRY_Toturial = "istable4jAM_BERRY_ToturialPlayed";
  inline static const std::string table4EggToturialCompleted = "table4EggToturialCompleted";
  inline static const std::string table4BreadToturialCompleted = "table4BreadToturialCompleted";
  inline static const std::string table4ChoclateToturialCompleted = "table4ChoclateToturialCompleted";
  inline static const std::string table4JamToturialCompleted = "table4JamToturialCompleted";

  // Achievement names; twelve of them are also the keys of the achievement counters. Blanks and
  // punctuation belong to the names.
  inline static const std::string Nonstop_Cooking_Chef = "Nonstop Cooking Chef";
  inline static const std::string Out_of_Coins = "Out of Coins";
  inline static const std::string Good_Day = "Good Day!";
  inline static const std::string Prefect_Cook = "Prefect Cook";
  inline static const std::string Being_Lazy = "Being Lazy";
  inline static const std::string Happy_Customers_Reward = "Happy Customers Reward";
  inline static const std::string Customers_Satisfaction = "Customers Satisfaction";
  inline static const std::string Bonus_Customer = "Bonus Customer";
  inline static const std::string Top_Performer = "Top Performer ";
  inline static const std::string Food_on_Fire = "Food on Fire";
  inline static const std::string Rewarded_Chef = "Rewarded Chef";
  inline static const std::string Hot_Summer_Cold_Winter = "Hot Summer/Cold Winter";
  inline static const std::string Famous_Restaurant_in_Town = "Famous Restaurant in Town";
  inline static const std::string Coffee_Tycoon = "Coffee Tycoon";
  inline static const std::string Highly_Rated = "Highly Rated";
  inline static const std::string Popular_Restaurant = "Popular Restaurant";
  inline static const std::string Overtime_Reward = "Overtime Reward";
  inline static const std::string Make_Investments = "Make Investments";
  inline static const std::string Expansion_Master = "Expansion Master";
  inline static const std::string Experience_Chef = "Experience Chef";
  inline static const std::string Attendance_Reward = "Attendance Reward";
  inline static const std::string Quick_Service = "Quick Service";
  inline static const std::string Regular_Player = "Regular Player";
  inline static const std::string Industrious_Cook = "Industrious_Cook";
  inline static const std::string Rich_In_Coins = "Rich In Coins";
  inline static const std::string Over_Scorer = "Over Scorer";
  inline static const std::string Bad_Day = "Bad Day";
  inline static const std::string Swift_Service = "Swift Service";
  inline static const std::string Manful_Cook = "Manful Cook ";
  inline static const std::string Food_Savior = "Food Savior";
  inline static const std::string Lucky_Chef = "Lucky Chef";
  inline static const std::string Hoarding_Money = "Hoarding Money";
  inline static const std::string Top_Kitchen_Up_grader = "Top Kitchen Up grader";
  inline static const std::string Unmatched_Service = "Unmatched Service";
  inline static const std::string Quench_Customers_Thirst = "Quench Customers Thirst";
  inline static const std::string Best_Baker = "Best Baker";
  inline static const std::string New_World = "New World ";
  inline static const std::string Wasted = "Wasted";
  inline static const std::string Ultimate_Upgrader = "Ultimate Upgrader";
  inline static const std::string Be_a_Millionaire = "Be a Millionaire ";
  inline static const std::string Max_Upgrades = "Max Upgrades";
  inline static const std::string Big_investor = "Big investor ";
  inline static const std::string Tips_Collector = "Tips Collector";
  inline static const std::string Star_Chef = "Star_Chef";
  inline static const std::string Delicious_Crabs = "Delicious Crabs";
  inline static const std::string Fresh_Octopus = "Fresh Octopus";
  inline static const std::string Octopus_Sauce = "Octopus Sauce";
  inline static const std::string Crab_Pasta = "Crab Pasta";
  inline static const std::string White_Sauce = "White Sauce";
  inline static const std::string Kitchen_Upgrade = "Kitchen Upgrade";
  inline static const std::string New_Juice_Arrival = "New Juice Arrival";
  inline static const std::string Salad_Machine = "Salad Machine";
  inline static const std::string Organic_Salad = "Organic Salad";
  inline static const std::string Quick_service = "Quick service";
  inline static const std::string Lighting_Fast = "Lighting Fast";
  inline static const std::string Serving_Plates = "Serving Plates";
  inline static const std::string New_Kitchen = "New Kitchen";
  inline static const std::string Make_more_orders = "Make more orders";
  inline static const std::string Max_Stoves = "Max Stoves";
  inline static const std::string Inflammable_Kitchen = "Inflammable Kitchen";

  // Ingredient ids.
  inline static const std::string table1SteakPlate = "TABLE1_STEAK_PLATE";
  inline static const std::string table1TikkaPlate = "TABLE1_TIKKA_PLATE";
  inline static const std::string table1Steak = "TABLE1_STEAK";
  inline static const std::string table1Tikka = "TABLE1_TIKKA";
  inline static const std::string table1Cucumber = "TABLE1_CUCUMBER";
  inline static const std::string table1Tomato = "TABLE1_TOMATO";
  inline static const std::string table1RedSauce = "TABLE1_RED_SAUCE";
  inline static const std::string table1BrownSauce = "TABLE1_BROWN_SAUCE";
  inline static const std::string table1Juice = "TABLE1_JUICE";
  inline static const std::string table1Cake = "TABLE1_CAKE";
  inline static const std::string table2OcopusPlate = "TABLE2_OCTOPUS_PALTE";
  inline static const std::string table2LobsterPlate = "TABLE2_LOBSTER_PALTE";
  inline static const std::string table2Octopus = "TABLE2_OCTOPUS";
  inline static const std::string table2Lobster = "TABLE2_LOBSTER";
  inline static const std::string table2Cucumber = "TABLE2_CUCUMBER";
  inline static const std::string table2Onion = "TABLE2_ONION";
  inline static const std::string table2SauceWhite = "TABLE2_WHITE_SAUCE";
  inline static const std::string table2Pasta = "TABLE2_PASTA";
  inline static const std::string table2VegiCup = "TABLE2_VEGI_CUP";
  inline static const std::string table2Juice = "TABLE2_JUICE";
  inline static const std::string table3EmpanadaPlate = "TABLE3_EMPANADA_PLATE";
  inline static const std::string table3SoupPlate = "TABLE3_SOUP_PLATE";
  inline static const std::string table3Empanada = "TABLE3_EMPANADA";
  inline static const std::string table3Soup = "TABLE3_SOUP";
  inline static const std::string table3GreenSauce = "TABLE3_GREEN_SAUCE";
  inline static const std::string table3RedSauce = "TABLE3_RED_SAUCE";
  inline static const std::string table3Chicken = "TABLE3_CHICKEN";
  inline static const std::string table3Corn = "TABLE3_CORN";
  inline static const std::string table3Tomato = "TABLE3_TOMATO";
  inline static const std::string table3Pie = "TABLE3_PIE";
  inline static const std::string table3IceCream = "TABLE3_ICE_CREAM";
  inline static const std::string table3Pista = "TABLE3_PISTA";
  inline static const std::string table3Mango = "TABLE3_MANGO";
  inline static const std::string table3Strawberry = "TABLE3_STRAWBERRY";
  inline static const std::string table3Cream = "TABLE3_CREAM";
  inline static const std::string table3PieMango = "TABLE3_PIE_MANGO";
  inline static const std::string table3PieStrawberry = "TABLE3_PIE_STRAWBERRY";
  inline static const std::string table3Juice = "TABLE3_JUICE";
  inline static const std::string table4EggPlate = "TABLE4_EGG_PLATE";
  inline static const std::string table4Egg = "TABLE4_EGG";
  inline static const std::string table4EggBreadAddon = "TABLE4_EGGBREADADDON";
  inline static const std::string table4BlueBerries = "TABLE4_SPRINKLES";
  inline static const std::string table4Choco = "TABLE4_CHOCO";
  inline static const std::string table4Yellowjam = "TABLE4_YELLOWJAM";
  inline static const std::string table4Strawberry = "TABLE4_STRAWBERRY";
  inline static const std::string table4Coffee = "TABLE4_COFFEE";

  // Keys kept for the save format that nothing reads or writes.
  inline static const std::string numberOfAutoServeBoosts = "TotalNumberOFAutoServeBoosts";
  inline static const std::string SpentTotalCoins = "SpentTotalCoins";
  inline static const std::string oldAppVersion = "OldVersionOfApp";
  inline static const std::string isCoinsGiven = "IsCoinsGiven";
  inline static const std::string saveCurrentMinForEnergy = "SaveMinStatuForEnergy";
  inline static const std::string dailySpinInMiliSecondsToStore = "dailySpinInMiliSecondsToStore";
  inline static const std::string isDailySpinForFirstTime = "isDailySpinForFirstTime";
  inline static const std::string resturenItemToturial = "ResturentItemTotrila";
  inline static const std::string gamePlayNumber = "GamePlayNumber";
  inline static const std::string starsOfGamePlay = "StarsOfGamePlay";
  inline static const std::string rateUsDialogueStatus = "rateUsStatusDialogue";
  inline static const std::string assetBundelStatus = "AssetBundelStatus";
  inline static const std::string isUpgradeButtonClicked = "IsUpgradeButtonClicked";
  inline static const std::string levelStar = "StarsOfLevel";
  inline static const std::string scrolValueConstant = "ScrolValueConstant";
  inline static const std::string levelNumberItemUnlock = "LevelNumberItemUnlock";
  inline static const std::string levelNumberItemUnlockIndex = "LevelNumberItemUnlockIndex";
  inline static const std::string selectedLevelTimeOfCustomer = "SelectedLevelTimeOfCustomer";
  inline static const std::string selectedLevelTargetCustomers = "SelectedLevelTargetCustomers";
  inline static const std::string selectedLevelTotalCustomers = "SelectedLevelTotalCustomers";
  inline static const std::string T4_A1_Tutorial_completed = "T4_A1_Tutorial_completed";
  inline static const std::string T4_A2_Tutorial_completed = "T4_A2_Tutorial_completed";
  inline static const std::string priceOfTable4Bread = "priceOfTable4Bread_";
  inline static const std::string upgradeTable4BreadMaker = "UPGRADE_TABLE_4_BREAD_MAKER_";
};
