/*
 * Supplies the game's shared texts: tutorial and side-target messages, achievement titles, item
 * identifiers, and the names and prefixes used as keys for values such as totals, prices and
 * timers. The functions at the end turn these into the key for one level, item, achievement or
 * tutorial step by gluing a prefix to a number or a name; tutorialStepKey joins two texts handed
 * in by its caller. They read the constants and return a new string by value, so nothing is
 * cached, saved or looked up here. None of them reads the one writable string, so equal arguments
 * give equal keys throughout a run.
 */
#include "data/GameConstants.h"

// Defined here once, not inline in the header: an inline string is initialised under a guard
// emitted in every file that includes the header, which made each of them carry (and each start
// page in) the code for all of them. They are set before any other static of the program, so a
// static elsewhere may be built from them as before.
#define PANQUETTE_BEFORE_OTHER_STATICS __attribute__((init_priority(101)))

// Lower priority numbers are initialised earlier, and 101 is the lowest a program may use because
// the toolchain reserves those up to 100. Ordinary statics, which carry no number, come after all
// numbered ones. Another object given 101 in a different source file would have no dependable
// order relative to these, so it must not read them while it is being built. The array size is
// part of the type: a fifth text needs the 4 changed here and in the class declaration, or the
// build fails.
const std::array<std::string, 4> GameConstants::sideTargetText PANQUETTE_BEFORE_OTHER_STATICS = {
    "", "No Customer should get ANGRY!", "No Item should BURN!", "Don't DISPOSE any item!"};
// Position is the only link between a prompt and its use, so entries must keep their index: 0 is
// the steak, 1 the cooked steak, 2 the plate, 13 the machine, 20 the steamer and 31 the cream.
// Inserting a line in the middle shifts every later prompt by one. Append new prompts instead and
// raise 32 to match; if the size grows without a new text, the extra slot is silently an empty
// string. Indexing with square brackets does no range check, so valid indexes are 0 to 31.
const std::array<std::string, 32> GameConstants::tutorialText PANQUETTE_BEFORE_OTHER_STATICS = {
    "Tap on steak.",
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
// A separate list with its own numbering, so an index into tutorialText means something else here:
// index 3 is the bread in this array but the shashlik in the other. Valid indexes are 0 to 7.
// Plate is index 2 in both, but that match is nothing to build on, as the entries on either side
// of it differ.
const std::array<std::string, 8> GameConstants::tutorialText_table4 PANQUETTE_BEFORE_OTHER_STATICS = {
    "Tap on Egg Bowl.",    "Tap on Cooked Egg.",       "Tap on Plate.",          "Tap on Bread.",
    "Tap on Juice Glass.", "Tap on BlueBerries Bowl.", "Tap on Chocolate Bowl.", "Tap on Cheese Bowl."};
// sideTargetTutorialId appends a number directly to this text, with no separator in between. The
// priority attribute is accepted only on objects of class type with static storage, which
// std::string satisfies; a plain integer or a const char pointer defined in this list could not
// carry it.
const std::string GameConstants::sideTargetTutorial PANQUETTE_BEFORE_OTHER_STATICS = "UseForSidetutprial";
// The text contains a space. It has to be matched exactly, space and capitals included, as do the
// other texts here.
const std::string GameConstants::customerState PANQUETTE_BEFORE_OTHER_STATICS = "Customer State";
// The only string here that is not const. Code that can reach it may assign to it, and every later
// reader in the process then sees the new text, so do not assume it still holds this initial
// value. Making it const would stop any such assignment from compiling.
std::string GameConstants::checkForWatchVideo PANQUETTE_BEFORE_OTHER_STATICS = "CheckForRewardedVideo";
// This text has no OfTheGame ending, while the gem, energy and cupcake totals below do. Take the
// text from the member rather than composing it from a pattern.
const std::string GameConstants::totalCoins PANQUETTE_BEFORE_OTHER_STATICS = "TotalCoins";
const std::string GameConstants::totalGems PANQUETTE_BEFORE_OTHER_STATICS = "TotalGemsOfTheGame";
const std::string GameConstants::totalEnergy PANQUETTE_BEFORE_OTHER_STATICS = "TotalEnergyOfTheGame";
const std::string GameConstants::totalCupCakes PANQUETTE_BEFORE_OTHER_STATICS = "TotalCupCakesOfTheGame";
// Not related by text to keyGot further down, although both speak of keys: levelKeyKey and
// levelKeyAddedKey build on keyGot, and none of the functions here uses this one.
const std::string GameConstants::keyValue PANQUETTE_BEFORE_OTHER_STATICS = "KeyValueOfResturent";
// The boost counters share the opening TotalNumberOF, with a capital F, and then vary in wording,
// for example Boosts after Customers and after AutoServeCustomer. Changing a letter gives a
// different key, so a value kept under the old text would no longer be found under the new one.
const std::string GameConstants::numberOfInstantCookBoosts PANQUETTE_BEFORE_OTHER_STATICS =
    "TotalNumberOFInstantBoosts";
const std::string GameConstants::numberOfNoBurnBoosts PANQUETTE_BEFORE_OTHER_STATICS =
    "TotalNumberOFNoBurnBoosts";
const std::string GameConstants::numberOfCustomerBoosts PANQUETTE_BEFORE_OTHER_STATICS =
    "TotalNumberOFCustomersBoosts";
const std::string GameConstants::numberOfDoubleCoinsBoosts PANQUETTE_BEFORE_OTHER_STATICS =
    "TotalNumberOFDoubleCoinsBoosts";
// Differs from numberOfAutoServeBoosts, defined much further down, by the word Customer in the
// text. The two are separate keys, so a count written under one is not visible under the other.
const std::string GameConstants::numberOfAutoServeCustomerBoosts PANQUETTE_BEFORE_OTHER_STATICS =
    "TotalNumberOFAutoServeCustomerBoosts";
const std::string GameConstants::numberOfExtraCustomerBoosts PANQUETTE_BEFORE_OTHER_STATICS =
    "TotalNumberOFExrtaCustomerBoosts";
const std::string GameConstants::numberOfExtraTimeBoosts PANQUETTE_BEFORE_OTHER_STATICS =
    "TotalNumberOFExrtTimeBoosts";
// The texts of this switch and the next follow a different wording from their member names:
// noAngryCustomer holds isAutoOnOfCustomer and noBurnStove holds isAutoOnOfStove. When tracing a
// stored value back to code, search for the text and not for the member name.
const std::string GameConstants::noAngryCustomer PANQUETTE_BEFORE_OTHER_STATICS = "isAutoOnOfCustomer";
const std::string GameConstants::noBurnStove PANQUETTE_BEFORE_OTHER_STATICS = "isAutoOnOfStove";
const std::string GameConstants::instantCooking PANQUETTE_BEFORE_OTHER_STATICS = "isInstantCookingOn";
const std::string GameConstants::doubleCoins PANQUETTE_BEFORE_OTHER_STATICS = "isDoubleCoinsOn";
// Three auto-serve texts sit side by side and must not be swapped: autoServeCustomersOn here,
// isAutoServeCustomersUnlocked just below, and the counter TotalNumberOFAutoServeCustomerBoosts
// above. They are independent strings, so changing one does not change the others.
const std::string GameConstants::autoServeCustomers PANQUETTE_BEFORE_OTHER_STATICS = "autoServeCustomersOn";
const std::string GameConstants::isautoServeCustomersUnlocked PANQUETTE_BEFORE_OTHER_STATICS =
    "isAutoServeCustomersUnlocked";
// The FirstUse texts name a boost separately from its switch and its counter. For no-burn that
// makes three unrelated strings: noBurnStoveBoostFirstUse, isAutoOnOfStove and
// TotalNumberOFNoBurnBoosts. Adding a boost along the same lines therefore means adding one text
// for each role.
const std::string GameConstants::noBurnBoostFirstUse PANQUETTE_BEFORE_OTHER_STATICS =
    "noBurnStoveBoostFirstUse";
const std::string GameConstants::instantCookBoostFirstUse PANQUETTE_BEFORE_OTHER_STATICS =
    "instantCookBoostFirstUse";
const std::string GameConstants::noAngryCustomerBoostFirstUse PANQUETTE_BEFORE_OTHER_STATICS =
    "noAngryCustomerBoostFirstUse";
const std::string GameConstants::doubleCoinsBoostFirstUse PANQUETTE_BEFORE_OTHER_STATICS =
    "doubleCoinsBoostFirstUse";
const std::string GameConstants::autoServeBoostFirstUse PANQUETTE_BEFORE_OTHER_STATICS =
    "noAutoServeBoostFirstUse";
const std::string GameConstants::firstTryExtraTime PANQUETTE_BEFORE_OTHER_STATICS = "firstTryExtraTime";
const std::string GameConstants::firstTryExtraCustomer PANQUETTE_BEFORE_OTHER_STATICS =
    "firstTryExtraCustomer";
// Serves both as a complete text and as a prefix. levelLoadedKey adds only the number, giving
// LevelNumber7 for level 7, while levelJobKey puts subLevels in between. Changing it therefore
// alters the results of both functions as well as any use of the bare text.
const std::string GameConstants::levelNumber PANQUETTE_BEFORE_OTHER_STATICS = "LevelNumber";
// Starts with a small letter, unlike levelNumber. The texts selectedLevelNumber and
// selectedSubLevelNumber stand alone and are not used by the key functions below.
const std::string GameConstants::selectedLevelNumber PANQUETTE_BEFORE_OTHER_STATICS = "selectedLevelNumber";
const std::string GameConstants::selectedSubLevelNumber PANQUETTE_BEFORE_OTHER_STATICS =
    "selectedSubLevelNumber";
const std::string GameConstants::shouldTargetScreenOn PANQUETTE_BEFORE_OTHER_STATICS = "shouldTargetScreenOn";
// The second, third and fourth restaurants each have a complete text with the ordinal spelled out,
// so there is no number to append. Another restaurant would need its own constant.
const std::string GameConstants::UnlockSecondRestaurant PANQUETTE_BEFORE_OTHER_STATICS =
    "UnlockSecondRestaurant";
const std::string GameConstants::UnlockThirdRestaurant PANQUETTE_BEFORE_OTHER_STATICS =
    "UnlockThirdRestaurant";
const std::string GameConstants::UnlockFourthRestaurant PANQUETTE_BEFORE_OTHER_STATICS =
    "UnlockFourthRestaurant";
// Prefix of two families of keys: levelKeyKey adds the level straight away, and levelKeyAddedKey
// first adds the words isAdded of. For level 4 the results are GotKeyOfLevel4 and
// GotKeyOfLevelisAdded of4. They cannot meet, because after the prefix one continues with a digit
// or a minus sign and the other with a letter.
const std::string GameConstants::keyGot PANQUETTE_BEFORE_OTHER_STATICS = "GotKeyOfLevel";
// Used by levelJobKey as the middle part of a key, after levelNumber and before the number. The
// spelling Resturent is part of the resulting key and has to stay the same in every place that
// produces it.
const std::string GameConstants::subLevels PANQUETTE_BEFORE_OTHER_STATICS = "SubLevelsOfResturent";
// The name mentions level 1, but the text has no number in it. firstLevelStatusKey appends
// whichever level it is given, so this prefix serves other levels too.
const std::string GameConstants::tutorialLevel1Status PANQUETTE_BEFORE_OTHER_STATICS = "First_Level_Status";
// Shared prefix of unlockItemKey and unlockParticlesKey. It has no closing underscore, so the
// object name follows directly on the word Status.
const std::string GameConstants::unlockItemsStatus PANQUETTE_BEFORE_OTHER_STATICS = "Unlock_Item_Status";
const std::string GameConstants::soundStatus PANQUETTE_BEFORE_OTHER_STATICS = "SoundStatus";
const std::string GameConstants::musicStatus PANQUETTE_BEFORE_OTHER_STATICS = "MusicStatus";
const std::string GameConstants::dialogueCounter PANQUETTE_BEFORE_OTHER_STATICS = "DialogueCounter";
const std::string GameConstants::adsCounter PANQUETTE_BEFORE_OTHER_STATICS = "AdsCounter";
// Do not mix this up with two similar texts: IsUpgradeButtonClicked, held by
// isUpgradeButtonClicked, and isThisLEvelUpgradeClicked, which levelUpgradeClickedKey completes
// with a level number. This one is used whole and has no level in it.
const std::string GameConstants::upgradeClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isUpgradeClickedTutorialPlayed";
const std::string GameConstants::DonotTrahItem_tutorial PANQUETTE_BEFORE_OTHER_STATICS =
    "DonotTrahItem_tutorial";
// Ends in an underscore, which sideTargetTutorialKey relies on to set the number apart. It differs
// from sideTargetTutorial, the prefix of sideTargetTutorialId, so for the same side target the key
// and the id are different texts.
const std::string GameConstants::runtutorialForSideTarget PANQUETTE_BEFORE_OTHER_STATICS =
    "RunTutorialForSideTarget_";
const std::string GameConstants::lifeRestoreStatus PANQUETTE_BEFORE_OTHER_STATICS = "LifeRestoreStatus";
// The energy texts are easy to confuse, because member names and texts are worded differently.
// This one holds SaveSecStatusForEnergy, which speaks of seconds, while secSavedForEnergy below
// holds its own name as its text. Compare the texts themselves before concluding that two places
// share a value.
const std::string GameConstants::energyTimeToStore PANQUETTE_BEFORE_OTHER_STATICS = "SaveSecStatusForEnergy";
const std::string GameConstants::energyTimeInMiliSecondsToStore PANQUETTE_BEFORE_OTHER_STATICS =
    "energyTimeInMiliSecondsToStore";
// The text has DorDifference where the member name has ForDifference, and the companion flag that
// follows is spelled ForDifference. A key typed by hand after the member name would miss this one,
// so refer to the constant.
const std::string GameConstants::energyTimeInMiliSecondsForDifference PANQUETTE_BEFORE_OTHER_STATICS =
    "energyTimeInMiliSecondsDorDifference";
const std::string GameConstants::isEnergyTimeInMiliSecondsStoreForDifference PANQUETTE_BEFORE_OTHER_STATICS =
    "isEnergyTimeInMiliSecondsStoreForDifference";
// The text says Save where the member name says Saved. Keys are compared character by character,
// so that single letter is enough to make two different keys.
const std::string GameConstants::isCurrentTimeSavedForEnergy PANQUETTE_BEFORE_OTHER_STATICS =
    "isCurrentTimeSaveForEnergy";
// Three texts here and below speak of minutes for energy: MinSavedForEnergy,
// differenceMinSavedForEnergy and, near the end of the constants, SaveMinStatuForEnergy in
// saveCurrentMinForEnergy. They are separate keys and none is derived from another.
const std::string GameConstants::minSavedForEnergy PANQUETTE_BEFORE_OTHER_STATICS = "MinSavedForEnergy";
const std::string GameConstants::differenceMinSavedForEnergy PANQUETTE_BEFORE_OTHER_STATICS =
    "differenceMinSavedForEnergy";
const std::string GameConstants::energyDownStatus PANQUETTE_BEFORE_OTHER_STATICS = "EnergyDownStatus";
const std::string GameConstants::secSavedForEnergy PANQUETTE_BEFORE_OTHER_STATICS = "secSavedForEnergy";
const std::string GameConstants::isTimerRunningForEnergy PANQUETTE_BEFORE_OTHER_STATICS =
    "isTimerRunningForEnergy";
const std::string GameConstants::firstTimeGiveAssets PANQUETTE_BEFORE_OTHER_STATICS = "firstTimeGiveAssets";
// The price and timer texts from here on end in an underscore, so a suffix added by a caller stays
// apart from the item name. A suffix of 2 gives priceOfTable1Steak_2. The underscore belongs to
// the constant; a caller that adds its own gets a doubled one and so a different key.
const std::string GameConstants::priceOfTable1Steak PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable1Steak_";
const std::string GameConstants::priceOfTable1Tikka PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable1Tikka_";
// Some members have an underscore after the table number and some do not, and here the text
// follows the member: priceOfTable1_Salad_Tomato_ but priceOfTable1Juice_. A key put together from
// table and item names would have to reproduce that unevenness, which is why the constants should
// be used directly.
const std::string GameConstants::priceOfTable1_Salad_Tomato PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable1_Salad_Tomato_";
const std::string GameConstants::priceOfTable1_Salad_Lettuce PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable1_Salad_Lettuce_";
const std::string GameConstants::priceOfTable1_Sauce_Red PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable1_Sauce_Red_";
const std::string GameConstants::priceOfTable1_Sauce_Brown PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable1_Sauce_Brown_";
const std::string GameConstants::priceOfTable1Juice PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable1Juice_";
const std::string GameConstants::priceOfTable1Cake PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable1Cake_";
// Cooking and burning have separate timer texts for the same stove, so setting one does not affect
// the other. The stove is called Patty here, whereas the price, upgrade and plate texts of table 1
// say Steak.
const std::string GameConstants::timerOfTable1CookingPattyStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable1CookingPattyStove_";
const std::string GameConstants::timerOfTable1BurningPattyStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable1BurningPattyStove_";
const std::string GameConstants::timerOfTable1CookingTikkaStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable1CookingTikkaStove_";
const std::string GameConstants::timerOfTable1BurningTikkaStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable1BurningTikkaStove_";
const std::string GameConstants::timerOfTable1JuicerMachine PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable1JuicerMachine_";
const std::string GameConstants::timerOfTable1CakeMaker PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable1CakeMaker_";
const std::string GameConstants::priceOfTable2_Salad_Cucumber PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable2_Salad_Cucumber_";
const std::string GameConstants::priceOfTable2_Salad_Onion PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable2_Salad_Onion_";
const std::string GameConstants::priceOfTable2_Sauce_White PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable2_Sauce_White_";
const std::string GameConstants::priceOfTable2_Pasta PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable2_Pasta_";
const std::string GameConstants::priceOfTable2_Lobster PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable2_Lobster_";
const std::string GameConstants::priceOfTable2_Octopus PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable2_Octopus_";
// Among the table 2 prices this text alone has no underscore after the table number. Keep it that
// way when tidying, since a renamed key no longer matches values kept under the old text.
const std::string GameConstants::priceOfTable2Juice PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable2Juice_";
const std::string GameConstants::priceOfTable2_VegiCup PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable2_VegiCup_";
const std::string GameConstants::timerOfTable2_Vegi_CupMaker PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable2_Vegi_CupMaker_";
// Member and text part ways here: the name has an underscore before Jug and the text,
// timerOfTable2Jug_, does not. The neighbouring timerOfTable2_Vegi_CupMaker keeps its underscore
// in the text as well.
const std::string GameConstants::timerOfTable2_Jug PANQUETTE_BEFORE_OTHER_STATICS = "timerOfTable2Jug_";
const std::string GameConstants::timerOfTable2CookingLobsterStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable2CookingLobsterStove_";
const std::string GameConstants::timerOfTable2BurningLobsterStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable2BurningLobsterStove_";
const std::string GameConstants::timerOfTable2CookingOctopusStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable2CookingOctopusStove_";
const std::string GameConstants::timerOfTable2BurningOctopusStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable2BurningOctopusStove_";
const std::string GameConstants::priceOfTable3Juice PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable3Juice_";
const std::string GameConstants::priceOfTable3_Soup PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable3_Soup_";
const std::string GameConstants::priceOfTable3_Empanada PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable3_Empanada_";
const std::string GameConstants::priceOfTable3GreenSauce PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable3GreenSauce_";
const std::string GameConstants::priceOfTable3_Red_Sauce PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable3_Red_Sauce_";
const std::string GameConstants::priceOfTable3_Chicken PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable3_Chicken_";
const std::string GameConstants::priceOfTable3_Corn PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable3_Corn_";
const std::string GameConstants::priceOfTable3_Tomato PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable3_Tomato_";
// The closing underscore keeps this prefix apart from the two longer pie prices.
// priceOfTable3_Pie_ is not a beginning of priceOfTable3_PieMango_, because they differ right
// after Pie. Without it, a search by prefix for the plain pie would also match the mango and
// strawberry pies.
const std::string GameConstants::priceOfTable3_Pie PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable3_Pie_";
const std::string GameConstants::priceOfTable3IceCream PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable3IceCream_";
const std::string GameConstants::priceOfTable3Pista PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable3Pista_";
// Separate from priceOfTable3_PieMango, just as the strawberry price below is separate from its
// pie version. Changing the price under one text leaves the other as it was.
const std::string GameConstants::priceOfTable3Mango PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable3Mango_";
const std::string GameConstants::priceOfTable3Strawberry PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable3Strawberry_";
const std::string GameConstants::priceOfTable3_Cream PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable3_Cream_";
const std::string GameConstants::priceOfTable3_PieMango PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable3_PieMango_";
const std::string GameConstants::priceOfTable3_PieStrawberry PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable3_PieStrawberry_";
// This text and the next drop the underscore that their member names have after the table number,
// giving timerOfTable3Juicer_ and timerOfTable3IceCream_. The pie timer after them keeps it.
const std::string GameConstants::timerOfTable3_Juicer PANQUETTE_BEFORE_OTHER_STATICS = "timerOfTable3Juicer_";
const std::string GameConstants::timerOfTable3_IceCream PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable3IceCream_";
const std::string GameConstants::timerOfTable3_Pie_CupMaker PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable3_Pie_CupMaker_";
const std::string GameConstants::timerOfTable3ChickenSteamer PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable3ChickenSteamer_";
const std::string GameConstants::timerOfTable3CookingSoupStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable3CookingSoupStove_";
const std::string GameConstants::timerOfTable3BurningSoupStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable3BurningSoupStove_";
const std::string GameConstants::timerOfTable3EmpanadaFryer PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable3EmpanadaFryer_";
const std::string GameConstants::timerOfTable3BurningEmpanadaFryer PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable3BurningEmpanadaFryer_";
// Not a beginning of the topping prices that follow, since those have an underscore between the
// table number and Egg. priceOfTable4Egg_ and priceOfTable4_Egg_Sprinkles_ already differ at that
// character.
const std::string GameConstants::priceOfTable4Egg PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable4Egg_";
const std::string GameConstants::priceOfTable4Coffee PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable4Coffee_";
const std::string GameConstants::priceOfTable4_Egg_Sprinkles PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable4_Egg_Sprinkles_";
const std::string GameConstants::priceOfTable4_Egg_YellowJam PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable4_Egg_YellowJam_";
const std::string GameConstants::priceOfTable4_Egg_Strawberry PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable4_Egg_Strawberry_";
const std::string GameConstants::priceOfTable4_Choclate PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable4_Choclate_";
const std::string GameConstants::priceOfTable4_Egg_BreadAddon PANQUETTE_BEFORE_OTHER_STATICS =
    "priceOfTable4_Egg_BreadAddon_";
const std::string GameConstants::timerOfTable4CookingEggStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable4CookingEggStove_";
const std::string GameConstants::timerOfTable4BurningEggStove PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable4BurningEggStove_";
const std::string GameConstants::timerOfTable4CoffeeMachine PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable4CoffeeMachine_";
const std::string GameConstants::timerOfTable4BreadMaker PANQUETTE_BEFORE_OTHER_STATICS =
    "timerOfTable1BreadMaker_";
// A complete text without a table number or closing underscore, unlike the prices and timers
// above. A suffix appended to it would run straight into the word CAKE.
const std::string GameConstants::priceOfCupCake PANQUETTE_BEFORE_OTHER_STATICS = "PRICE_OF_CUP_CAKE";
// These upgrade texts can be given to coinsUpgradedKey, which puts COINS_UPGRADED_ in front. For
// this constant the result is COINS_UPGRADED_UPGRADE_TABLE_1_STEAK_, with the closing underscore
// still at the end, so a caller's suffix may go on either before or after that call with the same
// result.
const std::string GameConstants::upgradeTable1Steak PANQUETTE_BEFORE_OTHER_STATICS = "UPGRADE_TABLE_1_STEAK_";
const std::string GameConstants::upgradeTable1Tikka PANQUETTE_BEFORE_OTHER_STATICS = "UPGRADE_TABLE_1_TIKKA_";
// The two salad texts of table 1 carry no table number, while those of table 2 read
// UPGRADE_TABLE_2_SALAD_. They stay distinct only through that 2 and the item word, so another
// salad upgrade without a number must use a new word.
const std::string GameConstants::upgradeTable1SaladTomato PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_SALAD_TOMATO_";
const std::string GameConstants::upgradeTable1SaladLettuce PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_SALAD_LETTUCE_";
const std::string GameConstants::upgradeTable1SauceRed PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_1_SAUCE_RED_";
const std::string GameConstants::upgradeTable1SauceBrown PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_1_SAUCE_BROWN_";
const std::string GameConstants::upgradeTable1JuicerMachine PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_1_JUICER_MACHINE_";
const std::string GameConstants::upgradeTable1CakeMaker PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_1_CAKE_MAKER_";
// Unlock texts form a family apart from the upgrade texts, with stoves and plates kept separate.
// This member says Steak while its text says PATTY, the same word as in the table 1 stove timers;
// the matching plates text says STEAK.
const std::string GameConstants::unlockTable1SteakStoves PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_1_PATTY_STOVE_";
const std::string GameConstants::unlockTable1TikkaStoves PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_1_TIKKA_STOVE_";
const std::string GameConstants::unlockTable1SteakPlates PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_1_STEAK_PLATES_";
const std::string GameConstants::unlockTable1TikkaPlates PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_1_TIKKA_PLATES_";
const std::string GameConstants::upgradeTable2SaladCucumber PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_2_SALAD_CUCUMBER_";
const std::string GameConstants::upgradeTable2SaladOnion PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_2_SALAD_ONION_";
const std::string GameConstants::upgradeTable2SauceWhite PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_2_SAUCE_WHITE_";
// The member is spelled Pata but the text reads PASTA, in line with priceOfTable2_Pasta. Code has
// to use the member's spelling, and a search through saved keys has to use the text's.
const std::string GameConstants::upgradeTable2Pata PANQUETTE_BEFORE_OTHER_STATICS = "UPGRADE_TABLE_2_PASTA_";
const std::string GameConstants::upgradeTable2Lobster PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_2_LOBSTER_";
const std::string GameConstants::upgradeTable2Octopus PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_2_OCTOPUS_";
const std::string GameConstants::upgradeTable2Jug PANQUETTE_BEFORE_OTHER_STATICS = "UPGRADE_TABLE_2_JUG_";
const std::string GameConstants::upgradeTable2VegiCupMaker PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_2_VEGI_CUP_MAKER_";
const std::string GameConstants::unlockTable2LobsterStoves PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_2_LOBSTER_STOVE_";
const std::string GameConstants::unlockTable2OctopusStoves PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_2_OCTOPUS_STOVE_";
const std::string GameConstants::unlockTable2LobsterPlates PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_2_LOBSTER_PLATES_";
const std::string GameConstants::unlockTable2OctopusPlates PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_2_OCTOPUS_PLATES_";
const std::string GameConstants::upgradeTable3Soup PANQUETTE_BEFORE_OTHER_STATICS = "UPGRADE_TABLE_3_SOUP_";
const std::string GameConstants::upgradeTable3Empanada PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_EMPANADA_";
const std::string GameConstants::upgradeTable3Chicken PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_CHICKEN_";
const std::string GameConstants::upgradeTable3Corn PANQUETTE_BEFORE_OTHER_STATICS = "UPGRADE_TABLE_3_CORN_";
const std::string GameConstants::upgradeTable3Tomato PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_TOMATO_";
const std::string GameConstants::upgradeTable3GreenSauce PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_GREEN_SAUCE_";
const std::string GameConstants::upgradeTable3RedSauce PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_RED_SAUCE_";
// Mango and strawberry occur twice among the table 3 upgrades, once as PIE_MANGO and
// PIE_STRAWBERRY and once on their own below. The word PIE is what separates them, so it must not
// be dropped when a key is copied.
const std::string GameConstants::upgradeTable3Cream PANQUETTE_BEFORE_OTHER_STATICS = "UPGRADE_TABLE_3_CREAM_";
const std::string GameConstants::upgradeTable3PieMango PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_PIE_MANGO_";
const std::string GameConstants::upgradeTable3PieStrawberry PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_PIE_STRAWBERRY_";
const std::string GameConstants::upgradeTable3Pista PANQUETTE_BEFORE_OTHER_STATICS = "UPGRADE_TABLE_3_PISTA_";
const std::string GameConstants::upgradeTable3Mango PANQUETTE_BEFORE_OTHER_STATICS = "UPGRADE_TABLE_3_MANGO_";
const std::string GameConstants::upgradeTable3Strawberry PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_STRAWBERRY_";
// Machines are upgraded under texts of their own, apart from what they make: the juicer and the
// ice cream, pie and steamer texts here are separate from ingredient texts such as
// UPGRADE_TABLE_3_CHICKEN_. That one is a beginning of UPGRADE_TABLE_3_CHICKEN_STEAMER_, so
// compare complete keys and do not match by prefix.
const std::string GameConstants::upgradeTable3Juicer PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_JUICER_MACHINE_";
const std::string GameConstants::upgradeTable3IceCreamMaker PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_ICE_CREAM_MAKER_";
const std::string GameConstants::upgradeTable3PieMaker PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_PIE_MAKER_";
const std::string GameConstants::upgradeTable3ChickenSteamer PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_3_CHICKEN_STEAMER_";
const std::string GameConstants::unlockTable3SoupStoves PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_3_SOUP_STOVE_";
const std::string GameConstants::unlockTable3EmpanadaFryer PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_3_EMPANADA_FRYER_";
const std::string GameConstants::unlockTable3SoupPlates PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_3_SOUP_PLATES_";
const std::string GameConstants::unlockTable3EmpanadaPlates PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_3_EMPANADA_PLATES_";
// This text is a beginning of the topping upgrades below, such as UPGRADE_TABLE_4_EGG_SPRINKLES_.
// With a numeric suffix the keys stay distinct, for example UPGRADE_TABLE_4_EGG_2 against
// UPGRADE_TABLE_4_EGG_SPRINKLES_2, but a word as suffix could produce a topping's key.
const std::string GameConstants::upgradeTable4Egg PANQUETTE_BEFORE_OTHER_STATICS = "UPGRADE_TABLE_4_EGG_";
const std::string GameConstants::upgradeTable4EggSprinkles PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_4_EGG_SPRINKLES_";
const std::string GameConstants::upgradeTable4EggBread PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_4_EGG_BREAD_";
const std::string GameConstants::upgradeTable4YellowJam PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_4_EGG_YELLOWJAM_";
const std::string GameConstants::upgradeTable4Strawberry PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_4_EGG_STRAWBERRY_";
const std::string GameConstants::upgradeTable4Choclate PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_4_EGG_CHOCLATE_";
const std::string GameConstants::upgradeTable4CoffeeMachine PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_4_COFFEE_MACHINE_";
const std::string GameConstants::unlockTable4EggStoves PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_4_EGG_STOVE_";
const std::string GameConstants::unlockTable4EggPlates PANQUETTE_BEFORE_OTHER_STATICS =
    "UNLOCK_TABLE_1_EGG_PLATES_";
// Goes in front of an upgrade key in coinsUpgradedKey. Its closing underscore is the only
// separator between the two parts, as the function adds none.
const std::string GameConstants::coinsUpgraded PANQUETTE_BEFORE_OTHER_STATICS = "COINS_UPGRADED_";
// The tutorial texts separate single steps from whole tutorials. Steak has one for the steak, one
// for the stove and one for the plate, each ending in Played, and table1SteakToturialCompleted
// further down for the end. In these steak texts the steps spell the word Tutorial and the
// completed one Toturial, so the ending cannot simply be swapped.
const std::string GameConstants::table1SteakToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table1SteakTutorialPlayed";
const std::string GameConstants::table1SteakStoveToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table1SteakStoveTutorialPlayed";
const std::string GameConstants::table1SteakPlateToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table1SteakPlateTutorialPlayed";
const std::string GameConstants::table1TikkaToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table1TikkaTutorialPlayed";
const std::string GameConstants::table1TikkaStoveToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table1TikkaStoveTutorialPlayed";
const std::string GameConstants::table1TikkaPlateToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table1TikkaPlateTutorialPlayed";
// Some step texts begin with is and others do not: the tomato step has
// istable1VegiTomatoTutorialPlayed, while the cucumber step after it has
// table1VegiCucumberTutorialPlayed. There is no rule by which the text could be computed from the
// item, so each one has to be named through its constant.
const std::string GameConstants::table1VegiTomatoToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "istable1VegiTomatoTutorialPlayed";
const std::string GameConstants::table1VegiCucumberToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table1VegiCucumberTutorialPlayed";
const std::string GameConstants::table1SauceBrownToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "istable1SauceBrownTutorialPlayed";
const std::string GameConstants::table1SauceWhiteToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "istable1SauceWhiteTutorialPlayed";
// The member speaks of a drink, but the text is just isTable1TutorialPlayed. The drink texts of
// tables 2 and 3 do include the word Drink, so replacing the digit in this one does not give
// theirs.
const std::string GameConstants::table1DrinkToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable1TutorialPlayed";
const std::string GameConstants::cakeToturial PANQUETTE_BEFORE_OTHER_STATICS = "isCakeClickTutorialPlayed";
const std::string GameConstants::cakePlateToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isCakePlateTutorialPlayed";
const std::string GameConstants::table1SteakToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table1SteakToturialCompleted";
const std::string GameConstants::table1CucumberToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table1CucumberToturialCompleted";
const std::string GameConstants::table1BrownSauceToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table1BrownSauceToturialCompleted";
const std::string GameConstants::table1TikkaToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table1TikkaToturialCompleted";
const std::string GameConstants::table1TikkaViggiTomamtoToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table1TikkaViggiTomamtoToturialCompleted";
const std::string GameConstants::table1TikkaSauceWhiteToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table1TikkaSauceWhiteToturialCompleted";
const std::string GameConstants::table2OctopusToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table2OctopusTutorialPlayed";
const std::string GameConstants::table2OctopusStoveToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table2OctopusStoveTutorialPlayed";
const std::string GameConstants::table2OctopusPlateToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table2OctopusPlateTutorialPlayed";
const std::string GameConstants::table2OctopusTomatoToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable2OctopusTomatoTutorialPlayed";
const std::string GameConstants::table2OctopusCucumberToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable2OctopusCucumberTutorialPlayed";
// Cucumber has two steps at table 2, this one for the tray and the one above without it. The texts
// differ only by the word Tray, and each is recorded on its own.
const std::string GameConstants::table2OctopusCucumberTrayToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable2OctopusCucumberTrayTutorialPlayed";
const std::string GameConstants::table2LobsterToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table2LobsterTutorialPlayed";
const std::string GameConstants::table2LobsterStoveToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table2LobsterStoveTutorialPlayed";
const std::string GameConstants::table2LobsterPlateToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table2LobsterPlateTutorialPlayed";
const std::string GameConstants::table2LobsterSauceToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable2LobsterSauceTutorialPlayed";
const std::string GameConstants::table2LobsterSaladToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable2LobsterSaladTutorialPlayed";
const std::string GameConstants::table2DrinkToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable2DrinkTutorialPlayed";
const std::string GameConstants::table2VegiMakerClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable2VegiMakerClickedTutorialPlayed";
const std::string GameConstants::table2VegiCupClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table2VegiCupClickedTutorialPlayed";
// The completed texts of table 2 repeat their member names exactly, including the spelling Losbter
// in the last three, where the step texts above say Lobster. Correcting the spelling in the text
// would create a new key, and progress kept under the old one would look as if it had never been
// made.
const std::string GameConstants::table2OctopusToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table2OctopusToturialCompleted";
const std::string GameConstants::table2OctopusCucumberToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table2OctopusCucumberToturialCompleted";
const std::string GameConstants::table2OctopusTomatoToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table2OctopusTomatoToturialCompleted";
const std::string GameConstants::table2LosbterToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table2LosbterToturialCompleted";
const std::string GameConstants::table2LosbterSaladToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table2LosbterSaladToturialCompleted";
const std::string GameConstants::table2LosbterSauceToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table2LosbterSauceToturialCompleted";
const std::string GameConstants::table3EmpanadaToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3EmpanadaTutorialPlayed";
const std::string GameConstants::table3EmpanadaStoveToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3EmpanadaStoveTutorialPlayed";
const std::string GameConstants::table3EmpanadaPlateToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3EmpanadaPlateTutorialPlayed";
const std::string GameConstants::table3EmpanadaGreenSauceToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3EmpanadaGreenSauceTutorialPlayed";
const std::string GameConstants::table3EmpanadaRedSauceToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3EmpanadaRedSauceTutorialPlayed";
const std::string GameConstants::table3DrinkToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3DrinkTutorialPlayed";
const std::string GameConstants::table3SteamerClickToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3SteamerClickTutorialPlayed";
const std::string GameConstants::table3ChickenClickToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3ChickenClickTutorialPlayed";
const std::string GameConstants::table3SoopClickToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3SoopClickTutorialPlayed";
const std::string GameConstants::table3CookedSoopClickToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3CookedSoopClickTutorialPlayed";
const std::string GameConstants::table3SoopBowlClickToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3SoopBowlClickTutorialPlayed";
const std::string GameConstants::table3CornClickToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3CornClickTutorialPlayed";
const std::string GameConstants::table3TomatoClickToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3TomatoClickTutorialPlayed";
// This text and the next are nearly the same: isTable3IceCreamClickedTutorialPlayed here, and
// table3IceCreamClickedTutorialPlayed for the cup step. Only the leading is and the capital T tell
// them apart; the word Cup appears in the second member's name but not in its text.
const std::string GameConstants::table3IceCreamClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3IceCreamClickedTutorialPlayed";
const std::string GameConstants::table3IceCreamCupClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3IceCreamClickedTutorialPlayed";
const std::string GameConstants::table3IceCreamPistaClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3IceCreamPistaClickedTutorialPlayed";
const std::string GameConstants::table3IceCreamMangoClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3IceCreamMangoClickedTutorialPlayed";
const std::string GameConstants::table3IceCreamStrawberryClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3IceCreamStrawberryClickedTutorialPlayed";
// From here the pie has five step texts: this one, the cup, the cream, the mango and the
// strawberry. The cup's text has no leading is, while the other four begin with isTable3.
const std::string GameConstants::table3BhattiClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3BhattiClickedTutorialPlayed";
const std::string GameConstants::table3PieCupClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table3PieCupClickedTutorialPlayed";
const std::string GameConstants::table3PieCreamClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3PieCreamClickedTutorialPlayed";
const std::string GameConstants::table3PieMangoClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3PieMangoClickedTutorialPlayed";
const std::string GameConstants::table3PieStrawberryClickedToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "isTable3PieStrawberryClickedTutorialPlayed";
const std::string GameConstants::table3EmpanadaToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3EmpanadaToturialCompleted";
const std::string GameConstants::table3EmpanadaGreenSauceToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3EmpanadaGreenSauceToturialCompleted";
const std::string GameConstants::table3EmpanadaRedSauceToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3EmpanadaRedSauceToturialCompleted";
const std::string GameConstants::table3SteamerToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3SteamerToturialCompleted";
const std::string GameConstants::table3CornToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3CornToturialCompleted";
const std::string GameConstants::table3ToamtoToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3ToamtoToturialCompleted";
const std::string GameConstants::table3IcecreamPistaToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3IcecreamPistaToturialCompleted";
const std::string GameConstants::table3IcecreamMangoToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3IcecreamMangoToturialCompleted";
const std::string GameConstants::table3IcecreamStrawberryToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3IcecreamStrawberryToturialCompleted";
// The pie ends in three separate completed texts, for cream, mango and strawberry, so finishing
// one variant says nothing about the others. The member and its text agree letter for letter in
// each of them, Sttawberry included.
const std::string GameConstants::table3PiecreamToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3PiecreamToturialCompleted";
const std::string GameConstants::table3PieMangoToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3PieMangoToturialCompleted";
const std::string GameConstants::table3PieSttawberryToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table3PieSttawberryToturialCompleted";
const std::string GameConstants::table4EggToturial PANQUETTE_BEFORE_OTHER_STATICS = "table4EggTutorialPlayed";
const std::string GameConstants::table4EggStoveToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table4EggStoveTutorialPlayed";
const std::string GameConstants::table4EggPlateToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table4EggPlateTutorialPlayed";
const std::string GameConstants::table4BreadToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "table4BreadTutorialPlayed";
// From this step to the jam one the texts say ToturialPlayed, whereas the egg, stove, plate and
// bread steps just above say TutorialPlayed. Both spellings are therefore live within table 4.
const std::string GameConstants::table4CoffeeToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "istable4CoffeeToturialPlayed";
const std::string GameConstants::table4BerriesToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "istable4BerriesToturialPlayed";
const std::string GameConstants::table4ChoclateToturial PANQUETTE_BEFORE_OTHER_STATICS =
    "istable4ChoclateToturialPlayed";
const std::string GameConstants::table4jAM_BERRY_Toturial PANQUETTE_BEFORE_OTHER_STATICS =
    "istable4jAM_BERRY_ToturialPlayed";
const std::string GameConstants::table4EggToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table4EggToturialCompleted";
const std::string GameConstants::table4BreadToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table4BreadToturialCompleted";
const std::string GameConstants::table4ChoclateToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table4ChoclateToturialCompleted";
const std::string GameConstants::table4JamToturialCompleted PANQUETTE_BEFORE_OTHER_STATICS =
    "table4JamToturialCompleted";
// From here to Inflammable_Kitchen the texts are titles written in plain words, with spaces. Given
// to claimedKey, a title becomes part of a key: this one yields Claimed_Nonstop Cooking Chef.
// Rewording a title for display would therefore also change the key built from it, and a claim
// kept under the old wording would not be found.
const std::string GameConstants::Nonstop_Cooking_Chef PANQUETTE_BEFORE_OTHER_STATICS = "Nonstop Cooking Chef";
const std::string GameConstants::Out_of_Coins PANQUETTE_BEFORE_OTHER_STATICS = "Out of Coins";
const std::string GameConstants::Good_Day PANQUETTE_BEFORE_OTHER_STATICS = "Good Day!";
const std::string GameConstants::Prefect_Cook PANQUETTE_BEFORE_OTHER_STATICS = "Prefect Cook";
const std::string GameConstants::Being_Lazy PANQUETTE_BEFORE_OTHER_STATICS = "Being Lazy";
const std::string GameConstants::Happy_Customers_Reward PANQUETTE_BEFORE_OTHER_STATICS =
    "Happy Customers Reward";
const std::string GameConstants::Customers_Satisfaction PANQUETTE_BEFORE_OTHER_STATICS =
    "Customers Satisfaction";
const std::string GameConstants::Bonus_Customer PANQUETTE_BEFORE_OTHER_STATICS = "Bonus Customer";
// The text ends with a space, as do Manful_Cook, New_World, Be_a_Millionaire and Big_investor. The
// space counts in comparisons and is carried into claimedKey, so trimming the title in one place
// only would give two different keys.
const std::string GameConstants::Top_Performer PANQUETTE_BEFORE_OTHER_STATICS = "Top Performer ";
const std::string GameConstants::Food_on_Fire PANQUETTE_BEFORE_OTHER_STATICS = "Food on Fire";
const std::string GameConstants::Rewarded_Chef PANQUETTE_BEFORE_OTHER_STATICS = "Rewarded Chef";
const std::string GameConstants::Hot_Summer_Cold_Winter PANQUETTE_BEFORE_OTHER_STATICS =
    "Hot Summer/Cold Winter";
const std::string GameConstants::Famous_Restaurant_in_Town PANQUETTE_BEFORE_OTHER_STATICS =
    "Famous Restaurant in Town";
const std::string GameConstants::Coffee_Tycoon PANQUETTE_BEFORE_OTHER_STATICS = "Coffee Tycoon";
const std::string GameConstants::Highly_Rated PANQUETTE_BEFORE_OTHER_STATICS = "Highly Rated";
const std::string GameConstants::Popular_Restaurant PANQUETTE_BEFORE_OTHER_STATICS = "Popular Restaurant";
const std::string GameConstants::Overtime_Reward PANQUETTE_BEFORE_OTHER_STATICS = "Overtime Reward";
const std::string GameConstants::Make_Investments PANQUETTE_BEFORE_OTHER_STATICS = "Make Investments";
const std::string GameConstants::Expansion_Master PANQUETTE_BEFORE_OTHER_STATICS = "Expansion Master";
const std::string GameConstants::Experience_Chef PANQUETTE_BEFORE_OTHER_STATICS = "Experience Chef";
const std::string GameConstants::Attendance_Reward PANQUETTE_BEFORE_OTHER_STATICS = "Attendance Reward";
const std::string GameConstants::Quick_Service PANQUETTE_BEFORE_OTHER_STATICS = "Quick Service";
const std::string GameConstants::Regular_Player PANQUETTE_BEFORE_OTHER_STATICS = "Regular Player";
// This text and Star_Chef keep an underscore between the words, while the titles around them use
// spaces. Shown to a player unchanged, the underscore would be visible.
const std::string GameConstants::Industrious_Cook PANQUETTE_BEFORE_OTHER_STATICS = "Industrious_Cook";
const std::string GameConstants::Rich_In_Coins PANQUETTE_BEFORE_OTHER_STATICS = "Rich In Coins";
const std::string GameConstants::Over_Scorer PANQUETTE_BEFORE_OTHER_STATICS = "Over Scorer";
const std::string GameConstants::Bad_Day PANQUETTE_BEFORE_OTHER_STATICS = "Bad Day";
const std::string GameConstants::Swift_Service PANQUETTE_BEFORE_OTHER_STATICS = "Swift Service";
const std::string GameConstants::Manful_Cook PANQUETTE_BEFORE_OTHER_STATICS = "Manful Cook ";
const std::string GameConstants::Food_Savior PANQUETTE_BEFORE_OTHER_STATICS = "Food Savior";
const std::string GameConstants::Lucky_Chef PANQUETTE_BEFORE_OTHER_STATICS = "Lucky Chef";
const std::string GameConstants::Hoarding_Money PANQUETTE_BEFORE_OTHER_STATICS = "Hoarding Money";
const std::string GameConstants::Top_Kitchen_Up_grader PANQUETTE_BEFORE_OTHER_STATICS =
    "Top Kitchen Up grader";
const std::string GameConstants::Unmatched_Service PANQUETTE_BEFORE_OTHER_STATICS = "Unmatched Service";
const std::string GameConstants::Quench_Customers_Thirst PANQUETTE_BEFORE_OTHER_STATICS =
    "Quench Customers Thirst";
const std::string GameConstants::Best_Baker PANQUETTE_BEFORE_OTHER_STATICS = "Best Baker";
const std::string GameConstants::New_World PANQUETTE_BEFORE_OTHER_STATICS = "New World ";
const std::string GameConstants::Wasted PANQUETTE_BEFORE_OTHER_STATICS = "Wasted";
const std::string GameConstants::Ultimate_Upgrader PANQUETTE_BEFORE_OTHER_STATICS = "Ultimate Upgrader";
const std::string GameConstants::Be_a_Millionaire PANQUETTE_BEFORE_OTHER_STATICS = "Be a Millionaire ";
const std::string GameConstants::Max_Upgrades PANQUETTE_BEFORE_OTHER_STATICS = "Max Upgrades";
const std::string GameConstants::Big_investor PANQUETTE_BEFORE_OTHER_STATICS = "Big investor ";
const std::string GameConstants::Tips_Collector PANQUETTE_BEFORE_OTHER_STATICS = "Tips Collector";
const std::string GameConstants::Star_Chef PANQUETTE_BEFORE_OTHER_STATICS = "Star_Chef";
const std::string GameConstants::Delicious_Crabs PANQUETTE_BEFORE_OTHER_STATICS = "Delicious Crabs";
const std::string GameConstants::Fresh_Octopus PANQUETTE_BEFORE_OTHER_STATICS = "Fresh Octopus";
const std::string GameConstants::Octopus_Sauce PANQUETTE_BEFORE_OTHER_STATICS = "Octopus Sauce";
const std::string GameConstants::Crab_Pasta PANQUETTE_BEFORE_OTHER_STATICS = "Crab Pasta";
const std::string GameConstants::White_Sauce PANQUETTE_BEFORE_OTHER_STATICS = "White Sauce";
const std::string GameConstants::Kitchen_Upgrade PANQUETTE_BEFORE_OTHER_STATICS = "Kitchen Upgrade";
const std::string GameConstants::New_Juice_Arrival PANQUETTE_BEFORE_OTHER_STATICS = "New Juice Arrival";
const std::string GameConstants::Salad_Machine PANQUETTE_BEFORE_OTHER_STATICS = "Salad Machine";
const std::string GameConstants::Organic_Salad PANQUETTE_BEFORE_OTHER_STATICS = "Organic Salad";
// Differs from Quick_Service, defined earlier, only in the case of one letter, both in the member
// name and in the text. C++ treats them as two members and std::string compares case, so the
// claimed keys differ too: Claimed_Quick service and Claimed_Quick Service. Ignoring case anywhere
// would merge the two.
const std::string GameConstants::Quick_service PANQUETTE_BEFORE_OTHER_STATICS = "Quick service";
const std::string GameConstants::Lighting_Fast PANQUETTE_BEFORE_OTHER_STATICS = "Lighting Fast";
const std::string GameConstants::Serving_Plates PANQUETTE_BEFORE_OTHER_STATICS = "Serving Plates";
const std::string GameConstants::New_Kitchen PANQUETTE_BEFORE_OTHER_STATICS = "New Kitchen";
const std::string GameConstants::Make_more_orders PANQUETTE_BEFORE_OTHER_STATICS = "Make more orders";
const std::string GameConstants::Max_Stoves PANQUETTE_BEFORE_OTHER_STATICS = "Max Stoves";
const std::string GameConstants::Inflammable_Kitchen PANQUETTE_BEFORE_OTHER_STATICS = "Inflammable Kitchen";
// Item identifiers begin here: capitals, the table number joined to TABLE, and no closing
// underscore. TABLE1_STEAK is a beginning of TABLE1_STEAK_PLATE, so test for equality and not for
// a common beginning when telling food from its plate.
const std::string GameConstants::table1SteakPlate PANQUETTE_BEFORE_OTHER_STATICS = "TABLE1_STEAK_PLATE";
const std::string GameConstants::table1TikkaPlate PANQUETTE_BEFORE_OTHER_STATICS = "TABLE1_TIKKA_PLATE";
const std::string GameConstants::table1Steak PANQUETTE_BEFORE_OTHER_STATICS = "TABLE1_STEAK";
const std::string GameConstants::table1Tikka PANQUETTE_BEFORE_OTHER_STATICS = "TABLE1_TIKKA";
// Table 1 has cucumber and tomato here, while its price and upgrade texts name tomato and lettuce.
// Going from an item to its price therefore needs an explicit mapping; it cannot be done by
// rewriting the text.
const std::string GameConstants::table1Cucumber PANQUETTE_BEFORE_OTHER_STATICS = "TABLE1_CUCUMBER";
const std::string GameConstants::table1Tomato PANQUETTE_BEFORE_OTHER_STATICS = "TABLE1_TOMATO";
const std::string GameConstants::table1RedSauce PANQUETTE_BEFORE_OTHER_STATICS = "TABLE1_RED_SAUCE";
const std::string GameConstants::table1BrownSauce PANQUETTE_BEFORE_OTHER_STATICS = "TABLE1_BROWN_SAUCE";
const std::string GameConstants::table1Juice PANQUETTE_BEFORE_OTHER_STATICS = "TABLE1_JUICE";
const std::string GameConstants::table1Cake PANQUETTE_BEFORE_OTHER_STATICS = "TABLE1_CAKE";
// The table 2 plate texts end in PALTE and those of the other tables in PLATE. A test that looks
// for the word PLATE would skip both table 2 plates, so compare with the constants.
const std::string GameConstants::table2OcopusPlate PANQUETTE_BEFORE_OTHER_STATICS = "TABLE2_OCTOPUS_PALTE";
const std::string GameConstants::table2LobsterPlate PANQUETTE_BEFORE_OTHER_STATICS = "TABLE2_LOBSTER_PALTE";
const std::string GameConstants::table2Octopus PANQUETTE_BEFORE_OTHER_STATICS = "TABLE2_OCTOPUS";
const std::string GameConstants::table2Lobster PANQUETTE_BEFORE_OTHER_STATICS = "TABLE2_LOBSTER";
const std::string GameConstants::table2Cucumber PANQUETTE_BEFORE_OTHER_STATICS = "TABLE2_CUCUMBER";
const std::string GameConstants::table2Onion PANQUETTE_BEFORE_OTHER_STATICS = "TABLE2_ONION";
const std::string GameConstants::table2SauceWhite PANQUETTE_BEFORE_OTHER_STATICS = "TABLE2_WHITE_SAUCE";
const std::string GameConstants::table2Pasta PANQUETTE_BEFORE_OTHER_STATICS = "TABLE2_PASTA";
const std::string GameConstants::table2VegiCup PANQUETTE_BEFORE_OTHER_STATICS = "TABLE2_VEGI_CUP";
const std::string GameConstants::table2Juice PANQUETTE_BEFORE_OTHER_STATICS = "TABLE2_JUICE";
const std::string GameConstants::table3EmpanadaPlate PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_EMPANADA_PLATE";
const std::string GameConstants::table3SoupPlate PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_SOUP_PLATE";
const std::string GameConstants::table3Empanada PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_EMPANADA";
const std::string GameConstants::table3Soup PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_SOUP";
const std::string GameConstants::table3GreenSauce PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_GREEN_SAUCE";
const std::string GameConstants::table3RedSauce PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_RED_SAUCE";
const std::string GameConstants::table3Chicken PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_CHICKEN";
const std::string GameConstants::table3Corn PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_CORN";
const std::string GameConstants::table3Tomato PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_TOMATO";
// The plain pie is a beginning of TABLE3_PIE_MANGO and TABLE3_PIE_STRAWBERRY below, which in turn
// are separate from the plain TABLE3_MANGO and TABLE3_STRAWBERRY. Only a comparison of the full
// text separates these five items.
const std::string GameConstants::table3Pie PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_PIE";
const std::string GameConstants::table3IceCream PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_ICE_CREAM";
const std::string GameConstants::table3Pista PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_PISTA";
const std::string GameConstants::table3Mango PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_MANGO";
const std::string GameConstants::table3Strawberry PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_STRAWBERRY";
const std::string GameConstants::table3Cream PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_CREAM";
const std::string GameConstants::table3PieMango PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_PIE_MANGO";
const std::string GameConstants::table3PieStrawberry PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_PIE_STRAWBERRY";
const std::string GameConstants::table3Juice PANQUETTE_BEFORE_OTHER_STATICS = "TABLE3_JUICE";
const std::string GameConstants::table4EggPlate PANQUETTE_BEFORE_OTHER_STATICS = "TABLE4_EGG_PLATE";
const std::string GameConstants::table4Egg PANQUETTE_BEFORE_OTHER_STATICS = "TABLE4_EGG";
const std::string GameConstants::table4EggBreadAddon PANQUETTE_BEFORE_OTHER_STATICS = "TABLE4_EGGBREADADDON";
// The member says blueberries and the text says SPRINKLES, the word that the table 4 price and
// upgrade texts use as well. Searching those families for blueberries finds nothing.
const std::string GameConstants::table4BlueBerries PANQUETTE_BEFORE_OTHER_STATICS = "TABLE4_SPRINKLES";
const std::string GameConstants::table4Choco PANQUETTE_BEFORE_OTHER_STATICS = "TABLE4_CHOCO";
const std::string GameConstants::table4Yellowjam PANQUETTE_BEFORE_OTHER_STATICS = "TABLE4_YELLOWJAM";
const std::string GameConstants::table4Strawberry PANQUETTE_BEFORE_OTHER_STATICS = "TABLE4_STRAWBERRY";
const std::string GameConstants::table4Coffee PANQUETTE_BEFORE_OTHER_STATICS = "TABLE4_COFFEE";
const std::string GameConstants::numberOfAutoServeBoosts PANQUETTE_BEFORE_OTHER_STATICS =
    "TotalNumberOFAutoServeBoosts";
const std::string GameConstants::SpentTotalCoins PANQUETTE_BEFORE_OTHER_STATICS = "SpentTotalCoins";
const std::string GameConstants::oldAppVersion PANQUETTE_BEFORE_OTHER_STATICS = "OldVersionOfApp";
const std::string GameConstants::isCoinsGiven PANQUETTE_BEFORE_OTHER_STATICS = "IsCoinsGiven";
// A different key from minSavedForEnergy, in spite of the similar name: the text here is
// SaveMinStatuForEnergy. Its wording resembles that of energyTimeToStore, with Min in place of
// Sec.
const std::string GameConstants::saveCurrentMinForEnergy PANQUETTE_BEFORE_OTHER_STATICS =
    "SaveMinStatuForEnergy";
const std::string GameConstants::dailySpinInMiliSecondsToStore PANQUETTE_BEFORE_OTHER_STATICS =
    "dailySpinInMiliSecondsToStore";
const std::string GameConstants::isDailySpinForFirstTime PANQUETTE_BEFORE_OTHER_STATICS =
    "isDailySpinForFirstTime";
const std::string GameConstants::resturenItemToturial PANQUETTE_BEFORE_OTHER_STATICS = "ResturentItemTotrila";
const std::string GameConstants::gamePlayNumber PANQUETTE_BEFORE_OTHER_STATICS = "GamePlayNumber";
const std::string GameConstants::starsOfGamePlay PANQUETTE_BEFORE_OTHER_STATICS = "StarsOfGamePlay";
const std::string GameConstants::rateUsDialogueStatus PANQUETTE_BEFORE_OTHER_STATICS = "rateUsStatusDialogue";
const std::string GameConstants::assetBundelStatus PANQUETTE_BEFORE_OTHER_STATICS = "AssetBundelStatus";
const std::string GameConstants::isUpgradeButtonClicked PANQUETTE_BEFORE_OTHER_STATICS =
    "IsUpgradeButtonClicked";
const std::string GameConstants::levelStar PANQUETTE_BEFORE_OTHER_STATICS = "StarsOfLevel";
const std::string GameConstants::scrolValueConstant PANQUETTE_BEFORE_OTHER_STATICS = "ScrolValueConstant";
// Begins with the same letters as levelNumber, but cannot equal a key from levelLoadedKey, which
// has a digit or a minus sign after LevelNumber. The index text below extends this one by the word
// Index, so these too must be compared in full.
const std::string GameConstants::levelNumberItemUnlock PANQUETTE_BEFORE_OTHER_STATICS =
    "LevelNumberItemUnlock";
const std::string GameConstants::levelNumberItemUnlockIndex PANQUETTE_BEFORE_OTHER_STATICS =
    "LevelNumberItemUnlockIndex";
const std::string GameConstants::selectedLevelTimeOfCustomer PANQUETTE_BEFORE_OTHER_STATICS =
    "SelectedLevelTimeOfCustomer";
const std::string GameConstants::selectedLevelTargetCustomers PANQUETTE_BEFORE_OTHER_STATICS =
    "SelectedLevelTargetCustomers";
const std::string GameConstants::selectedLevelTotalCustomers PANQUETTE_BEFORE_OTHER_STATICS =
    "SelectedLevelTotalCustomers";
const std::string GameConstants::T4_A1_Tutorial_completed PANQUETTE_BEFORE_OTHER_STATICS =
    "T4_A1_Tutorial_completed";
const std::string GameConstants::T4_A2_Tutorial_completed PANQUETTE_BEFORE_OTHER_STATICS =
    "T4_A2_Tutorial_completed";
// Not the same as priceOfTable4_Egg_BreadAddon, defined with the other table 4 prices; the texts
// are priceOfTable4Bread_ and priceOfTable4_Egg_BreadAddon_. The upgrades are split likewise,
// between UPGRADE_TABLE_4_BREAD_MAKER_ below and UPGRADE_TABLE_4_EGG_BREAD_.
const std::string GameConstants::priceOfTable4Bread PANQUETTE_BEFORE_OTHER_STATICS = "priceOfTable4Bread_";
const std::string GameConstants::upgradeTable4BreadMaker PANQUETTE_BEFORE_OTHER_STATICS =
    "UPGRADE_TABLE_4_BREAD_MAKER_";

#undef PANQUETTE_BEFORE_OTHER_STATICS

namespace {

// Joins two views into one string, since a std::string and a std::string_view could not be added
// with + for a long time. Reserving the summed length first means at most one allocation: Claimed_
// has 8 characters and Best Baker 10, so room for 18 is set aside before copying. The characters
// are copied, so the views need to stay valid only during the call. Either part may be empty; the
// result is then the other part. No separator is added, which leaves that to the texts passed in.
std::string join(std::string_view a, std::string_view b) {
  std::string out;
  out.reserve(a.size() + b.size());
  out.append(a).append(b);
  return out;
}

}  // namespace

// Level 3 gives LevelNumberSubLevelsOfResturent3. The middle part keeps the result apart from
// levelLoadedKey, which would give LevelNumber3 for the same level. The number is written in plain
// decimal without padding, and no range is checked, so -1 simply ends the key in -1.
std::string GameConstants::levelJobKey(int level) { return levelNumber + subLevels + std::to_string(level); }

// Level 3 gives GotKeyOfLevel3. As the number comes last and is not padded, different levels have
// different keys: 1 and 11 end in 1 and 11.
std::string GameConstants::levelKeyKey(int level) { return keyGot + std::to_string(level); }

// Level 3 gives GotKeyOfLevelisAdded of3, with a space before of and none before the number. The
// additions run from left to right and begin with a std::string, so the literal in the middle is
// joined as text.
std::string GameConstants::levelKeyAddedKey(int level) {
  return keyGot + "isAdded of" + std::to_string(level);
}

// Level 2 gives First_Level_Status2; the number is the argument, whatever the word First in the
// prefix may suggest.
std::string GameConstants::firstLevelStatusKey(int level) {
  return tutorialLevel1Status + std::to_string(level);
}

// Level 12 gives LevelNumber12. Since levelNumber is also a complete text of its own, the appended
// number is all that separates the key of one level from the bare constant.
std::string GameConstants::levelLoadedKey(int level) { return levelNumber + std::to_string(level); }

// An object name of TABLE1_STEAK gives Unlock_Item_StatusTABLE1_STEAK. The name is taken as it
// stands, with case and spaces kept, so the place that writes and the place that reads must pass
// the identical name. An empty name yields the bare prefix.
std::string GameConstants::unlockItemKey(std::string_view objectName) {
  return join(unlockItemsStatus, objectName);
}

// Takes the text unlockItemKey would return and adds Particles, so TABLE1_STEAK gives
// Unlock_Item_StatusTABLE1_STEAKParticles. The two keys record separate facts about one object.
// They stay separate as long as no object is named like another one with Particles at its end,
// because unlockItemKey would then return this same text. If the prefix changes, both functions
// follow, as both read unlockItemsStatus.
std::string GameConstants::unlockParticlesKey(std::string_view objectName) {
  return join(unlockItemsStatus, objectName) + "Particles";
}

// Expects a complete upgrade key, including any suffix the caller uses. UPGRADE_TABLE_1_STEAK_2
// becomes COINS_UPGRADED_UPGRADE_TABLE_1_STEAK_2, which leaves the key of the upgrade itself
// untouched and gives this second value its own place.
std::string GameConstants::coinsUpgradedKey(std::string_view upgradeKey) {
  return join(coinsUpgraded, upgradeKey);
}

// Side target 2 gives RunTutorialForSideTarget_2. Use this and sideTargetTutorialId for their own
// purposes only, as they start from different prefixes and never return the same text.
std::string GameConstants::sideTargetTutorialKey(int sideTarget) {
  return runtutorialForSideTarget + std::to_string(sideTarget);
}

// Side target 2 gives UseForSidetutprial2. The number is not checked against the four entries of
// sideTargetText, so a value outside 0 to 3 still produces an id even though that array has no
// message for it.
std::string GameConstants::sideTargetTutorialId(int sideTarget) {
  return sideTargetTutorial + std::to_string(sideTarget);
}

// Best_Baker gives Claimed_Best Baker. Pass the title constant itself: spaces, underscores and a
// space at the end all become part of the key. The prefix exists only in this function, so other
// code should call it and not spell out the key.
std::string GameConstants::claimedKey(std::string_view achievementName) {
  return join("Claimed_", achievementName);
}

// Level 5 gives isThisLEvelUpgradeClicked5, with the capital E as written. Adding a literal works
// because the right side is already a std::string; adding the bare int to the literal would move a
// pointer along the characters instead of appending digits.
std::string GameConstants::levelUpgradeClickedKey(int level) {
  return "isThisLEvelUpgradeClicked" + std::to_string(level);
}

// The variant goes first and the step second, and swapping them gives a different key: A and B
// make AB, not BA. No separator is put in between, so AB with C and A with BC would both give ABC;
// variant texts must therefore be chosen so that the split stays clear. With an empty variant the
// result is the step key unchanged.
std::string GameConstants::tutorialStepKey(std::string_view variantKey, std::string_view stepKey) {
  return join(variantKey, stepKey);
}
