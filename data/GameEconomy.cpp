/*
 * Loads the level table, copies one job of it into the public fields, and turns price, timer,
 * booster and currency access into reads and writes of the preference store. Control starts in
 * awake, which claims the singleton. Then start loads the table, selects the starting job and
 * fills in absent preferences. Job selection depends on a loaded table, while the preference
 * methods need only the store that prefs() finds through the world. Relative changes to totals go
 * through addToStored, whereas trySpend does its own checked write.
 */
#include "data/GameEconomy.h"

#include <array>

#include "data/BakedLevelTable.h"
#include "data/GamePreferences.h"
#include "data/LevelTableCache.h"
#include "data/LevelTableReader.h"
#include "data/SaturatingInt.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/TextResources.h"

engine::Ref<GameEconomy> GameEconomy::instance;

// Early, so the other components of its scene find the data ready on their first frame.
PANQUETTE_REGISTER_COMPONENT_ORDER(GameEconomy, -100);

namespace {

// The job the economy holds from start-up until the map selects one.
constexpr int kStartLevel = 43;
constexpr int kStartJob = 1;

}  // namespace

void GameEconomy::awake() { engine::claimSingleton(instance, *this); }

void GameEconomy::start() {
  // Only the object holding the claim made in awake goes on, so a second copy neither loads the
  // table again nor writes preferences.
  if (instance != this) return;
  if (loadLevelTable()) initializeData(kStartLevel, kStartJob);
  // Runs even when the table failed to load, because the preference defaults do not depend on it.
  voidLoadPReffrences();
}

void GameEconomy::visitFields(engine::FieldVisitor& v) {
// Each field is visited under its own spelling, so renaming one, here or in the list below, also
// changes the name the visitor receives.
#define PANQUETTE_VISIT(property, key, field, initial) v(#field, field);
  PANQUETTE_ECONOMY_PRICE_AND_TIMER_PROPERTIES(PANQUETTE_VISIT)
#undef PANQUETTE_VISIT
  v("instantBoostPack", instantBoostPack);
  v("noBurntBoostPack", noBurntBoostPack);
  v("doubeleCoinsBoostPack", doubeleCoinsBoostPack);
  v("ExtraCustomerBoostPack", ExtraCustomerBoostPack);
  v("ExtraTimeBoostPack", ExtraTimeBoostPack);
  v("noAngryBoostPack", noAngryBoostPack);
  v("priceOfInstantBoostPack", priceOfInstantBoostPack);
  v("priceOfNoBurntBoostPack", priceOfNoBurntBoostPack);
  v("priceOfDoubeleCoinsBoostPack", priceOfDoubeleCoinsBoostPack);
  v("priceOfNoAngryBoostPack", priceOfNoAngryBoostPack);
  v("cupCakes", cupCakes);
  v("burnStatusNumber", burnStatusNumber);
  v("binStatusNumber", binStatusNumber);
  v("customerAngryStatusNumber", customerAngryStatusNumber);
}

// --- Level table -------------------------------------------------------------------------------

bool GameEconomy::loadLevelTable() {
  // Both members are cleared first, so each failing return below leaves hasLevelTable() false
  // rather than keeping an earlier table. The fields of the selected job are not touched here and
  // survive a failed reload.
  orderData = nullptr;
  readerJsonData.clear();
  const auto* resources = world().service<engine::TextResources>();
  if (!resources) {
    engine::logError("GameData: no text resources are set; the level table is not loaded");
    return false;
  }
  auto text = resources->load("GameData");
  if (!text) {
    engine::logError("GameData: the level table is missing; no level can be selected");
    return false;
  }
  auto* cache = world().service<LevelTableCache>();
  if (cache) {
    // A hit skips both parsing and the rootError check, since this method stores a table only
    // after that check has passed. The text is moved only after the lookup has used it.
    if (auto table = cache->find(*text)) {
      readerJsonData = std::move(*text);
      orderData = std::move(table);
      return true;
    }
  }
  // The build's baked table when it was baked from this very text, else the JSON's read.
  std::shared_ptr<const LevelTable> parsed;
  // parsed stays null when there is no baked table or it does not answer for this text, and the
  // JSON is then parsed instead.
  if (const auto* baked = world().service<BakedLevelTable>()) parsed = baked->load(*text);
  if (!parsed) {
    LevelTableReader::Parsed read = LevelTableReader::parse(*text);
    if (!read.table) {
      engine::logError("GameData: the level table is not valid JSON (", read.error,
                       "); no level can be selected");
      return false;
    }
    parsed = std::make_shared<const LevelTable>(std::move(*read.table));
  }
  // Applies to baked and parsed tables alike. A text can be valid JSON and still be refused here
  // because of its root.
  if (const std::string& problem = parsed->rootError(); !problem.empty()) {
    engine::logError("GameData: ", problem, "; no level can be selected");
    return false;
  }
  // Must come before the two moves below, which give away the text and the table pointer that the
  // cache is handed here.
  if (cache) cache->store(*text, parsed);
  readerJsonData = std::move(*text);
  orderData = std::move(parsed);
  return true;
}

void GameEconomy::initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel) {
  if (!hasLevelTable()) {
    engine::logError("GameData: level ", levelNumberFromLevel, " job ", subLevelNumberFromLevel,
                     " cannot be selected: the level table is not loaded");
    return;
  }
  // The job is read whole into a local result before any member changes, which is how a failed
  // read keeps the previous selection intact.
  auto read = orderData->readJob(levelNumberFromLevel, subLevelNumberFromLevel);
  if (!read.job) {
    engine::logError("GameData: level ", levelNumberFromLevel, " job ", subLevelNumberFromLevel, ": ",
                     read.error, "; level ", levelNumber, " job ", subLevelNumber + 1, " stays selected");
    return;
  }
  LevelJob& job = *read.job;
  std::vector<CustomerOrder> orders;
  orders.reserve(job.customers.size());
  for (auto& customer : job.customers) {
    // Moves each customer's dish list out of the local job instead of copying it, so job.customers
    // holds only moved-from lists afterwards.
    orders.push_back(std::make_shared<const std::vector<std::string>>(std::move(customer)));
  }

  levelNumber = levelNumberFromLevel;
  // Stored zero-based: job 1 becomes 0 and job 3 becomes 2. The log lines add 1 back.
  subLevelNumber = subLevelNumberFromLevel - 1;
  targetTime = job.targetTime;
  targetDishes = job.targetDishes;
  targetThumbsUp = job.targetThumbsUp;
  targetCoins = job.targetCoins;
  targetKeys = job.targetKeys;
  keyNumber = job.keyNumber;
  targetCustomerTime = job.targetCustomerTime;
  sideTarget = job.sideTarget;
  gpNumber = job.gpNumber;
  unlockItemNumbers = std::move(job.unlockItemNumbers);
  levelDataList = std::move(orders);
  // Derived from the list just installed, so the count and levelDataList agree after each
  // selection.
  totalCustomerOfLevel = static_cast<int>(levelDataList.size());
  engine::logDebug("GameData: level ", levelNumber, " job ", subLevelNumber + 1, " selected");
}

void GameEconomy::voidLoadPReffrences() {
  // The size must match the list: an extra entry does not compile, while a missing one leaves an
  // empty key that the loop below would process too.
  const std::array<std::string, 27> keys = {
      GameConstants::levelNumber,
      GameConstants::keyValue,
      GameConstants::table1SteakToturial,
      GameConstants::table1SteakStoveToturial,
      GameConstants::table1VegiCucumberToturial,
      GameConstants::table1SteakPlateToturial,
      GameConstants::table1VegiTomatoToturial,
      GameConstants::table1SauceBrownToturial,
      GameConstants::table1SauceWhiteToturial,
      GameConstants::table1DrinkToturial,
      GameConstants::upgradeTable1JuicerMachine,
      GameConstants::upgradeTable1SaladLettuce,
      GameConstants::upgradeTable1SaladTomato,
      GameConstants::upgradeTable1SauceBrown,
      GameConstants::upgradeTable1SauceRed,
      GameConstants::upgradeTable1Steak,
      GameConstants::unlockTable1SteakPlates,
      GameConstants::unlockTable1SteakStoves,
      GameConstants::coinsUpgradedKey(GameConstants::upgradeTable1JuicerMachine),
      GameConstants::noAngryCustomer,
      GameConstants::instantCooking,
      GameConstants::doubleCoins,
      GameConstants::noBurnStove,
      GameConstants::noAngryCustomerBoostFirstUse,
      GameConstants::instantCookBoostFirstUse,
      GameConstants::doubleCoinsBoostFirstUse,
      GameConstants::noBurnBoostFirstUse,
  };
  auto& store = prefs();
  store.batch([&] {
    for (const std::string& key : keys) {
      // The hasKey test keeps saved progress, because a stored value, even 0, is never overwritten
      // here.
      if (!store.hasKey(key)) store.setInt(key, 0);
    }
  });
}

// --- Preferences ---------------------------------------------------------------------------------

engine::PreferenceStore& GameEconomy::prefs() const { return GamePreferences::of(world()); }

int GameEconomy::getPreffrenceValue(const std::string& preffrenceName) const {
  // An absent key reads as 0, so callers cannot tell it from a stored 0.
  return prefs().getInt(preffrenceName, 0);
}

void GameEconomy::setPreffrenceValue(const std::string& preffrenceName, int value) {
  prefs().setInt(preffrenceName, value);
}

// The field is only the fallback for an absent key, and the setter leaves it alone. With a field
// of 5 and nothing stored the getter gives 5; after 8 is stored it gives 8 while the field is
// still 5.
#define PANQUETTE_PROPERTY(property, key, field, initial)                                 \
  int GameEconomy::property() const { return prefs().getInt(GameConstants::key, field); } \
  void GameEconomy::property(int value) { prefs().setInt(GameConstants::key, value); }
PANQUETTE_ECONOMY_PRICE_AND_TIMER_PROPERTIES(PANQUETTE_PROPERTY)
#undef PANQUETTE_PROPERTY

#define PANQUETTE_TOTAL(property, key)                                                \
  int GameEconomy::property() const { return prefs().getInt(GameConstants::key, 0); } \
  void GameEconomy::property(int added) { addToStored(GameConstants::key, added); }
PANQUETTE_ECONOMY_ADDING_TOTALS(PANQUETTE_TOTAL)
#undef PANQUETTE_TOTAL

#define PANQUETTE_TOTAL(property, key)                                                \
  int GameEconomy::property() const { return prefs().getInt(GameConstants::key, 0); } \
  void GameEconomy::property(int value) { prefs().setInt(GameConstants::key, value); }
PANQUETTE_ECONOMY_REPLACING_TOTALS(PANQUETTE_TOTAL)
#undef PANQUETTE_TOTAL

int GameEconomy::addToStored(const std::string& key, long long delta) {
  auto& store = prefs();
  // The sum stops at the int limits instead of wrapping: 2147483647 plus 1 stays 2147483647.
  const int result = saturatingAdd(store.getInt(key, 0), delta);
  store.setInt(key, result);
  return result;
}

int GameEconomy::subtractStored(const std::string& key, int amount) {
  // Widened before negating, because the negation of -2147483648 does not fit an int. A negative
  // amount therefore raises the total.
  return addToStored(key, -static_cast<long long>(amount));
}

// --- Spending ------------------------------------------------------------------------------------

void GameEconomy::SUBTRACT_TOTAL_COINS_OF_GAME(int coins) {
  const int stored = prefs().getInt(GameConstants::totalCoins, 0);
  // The guard looks at the balance, not at the price: 30 minus 50 stores -20, and a further call
  // then leaves -20 as it is.
  totalCoinsOfGame = stored > 0 ? subtractStored(GameConstants::totalCoins, coins) : stored;
}

void GameEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(int gems) {
  // No guard on the balance: 5 minus 8 stores -3, and later calls go lower still.
  totalGemsOfGame = subtractStored(GameConstants::totalGems, gems);
}

void GameEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME(int energy) {
  const int stored = prefs().getInt(GameConstants::totalEnergy, 0);
  // Unlike coins, a negative total keeps falling: -1 minus 1 stores -2. At 0 nothing is written.
  totalEnergyOfGame = stored != 0 ? subtractStored(GameConstants::totalEnergy, energy) : 0;
}

void GameEconomy::SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int cupcakes) {
  // cupCakes is also visited by visitFields, unlike the result fields of the other subtractions.
  cupCakes = subtractStored(GameConstants::totalCupCakes, cupcakes);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_NO_BURN(int boosts) {
  numberOfAvailableNoBurnBoost = subtractStored(GameConstants::numberOfNoBurnBoosts, boosts);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int boosts) {
  numberOfAvailableInstantCookBoost = subtractStored(GameConstants::numberOfInstantCookBoosts, boosts);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int boosts) {
  numberOfAvailableCustomerBoost = subtractStored(GameConstants::numberOfCustomerBoosts, boosts);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int boosts) {
  numberOfAvailableDobleCoinsBoost = subtractStored(GameConstants::numberOfDoubleCoinsBoosts, boosts);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int boosts) {
  numberOfAutoServeCustomerBoosts = subtractStored(GameConstants::numberOfAutoServeCustomerBoosts, boosts);
}

void GameEconomy::SUBTRACT_TOTAL_BOOST_EXTRA_CUSTOMER_OR_TIME(int number, int boosts) {
  // The number picks which stored total changes, but both cases report into the same field, so
  // that field alone does not tell which total it belongs to.
  if (number == 1) {
    numberOfExtraCustomerOrTimeBoosts = subtractStored(GameConstants::numberOfExtraCustomerBoosts, boosts);
  } else if (number == 2) {
    numberOfExtraCustomerOrTimeBoosts = subtractStored(GameConstants::numberOfExtraTimeBoosts, boosts);
  }
}

bool GameEconomy::trySpend(const std::string& totalKey, int amount) {
  // A negative amount would pass the balance test below and increase the total, so it is refused
  // before the store is touched.
  if (amount < 0) {
    engine::logError("GameEconomy: refusing to spend a negative amount (", amount, ") of ", totalKey);
    return false;
  }
  auto& store = prefs();
  bool spent = false;
  store.batch([&] {
    const int stored = store.getInt(totalKey, 0);
    // Leaves only the lambda, with spent still false. Past this test stored >= amount >= 0, so the
    // subtraction cannot overflow or go below 0: 10 from 10 leaves 0 and succeeds.
    if (stored < amount) return;
    store.setInt(totalKey, stored - amount);
    spent = true;
  });
  return spent;
}

int GameEconomy::coinsForWatchVideo(int coinsEarned) const {
  if (coinsEarned <= 500) return 2;
  if (coinsEarned <= 1000) return 1000 - coinsEarned;
  if (coinsEarned <= 1500) return 1500 - coinsEarned;
  if (coinsEarned <= 2000) return 2000 - coinsEarned;
  return 100;
}
