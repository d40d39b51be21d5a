#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/EconomyProperties.h"
#include "data/GameConstants.h"
#include "data/LevelTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class PreferenceStore;
}

// The economy singleton, kept for the whole run: the level table and the selected job, prices and
// timers, currency and booster totals, and integer preferences by key. Every value lives in the
// preference store under a key of GameConstants; the fields only give defaults.
//
// Lifecycle: awake claims `instance` (a later copy destroys its own object); the first frame loads
// "GameData", selects level 43 job 1 and writes the first values of the core preferences.
class GameEconomy : public engine::Component {
 public:
  // One customer's ordered dish ids. Shared, so a list handed to a customer stays valid after the
  // map selects another job.
  using CustomerOrder = std::shared_ptr<const std::vector<std::string>>;

  static engine::Ref<GameEconomy> instance;

  // --- Scene settings -------------------------------------------------------------------------

#define PANQUETTE_DEFAULT_FIELD(property, key, field, initial) int field = initial;
  PANQUETTE_ECONOMY_PRICE_AND_TIMER_PROPERTIES(PANQUETTE_DEFAULT_FIELD)
#undef PANQUETTE_DEFAULT_FIELD

  // Boosters one shop purchase adds.
  int instantBoostPack = 3;
  int noBurntBoostPack = 3;
  int doubeleCoinsBoostPack = 3;
  int ExtraCustomerBoostPack = 3;
  int ExtraTimeBoostPack = 3;
  int noAngryBoostPack = 3;
  // Gem price of one booster on the booster screen.
  int priceOfInstantBoostPack = 25;
  int priceOfNoBurntBoostPack = 30;
  int priceOfDoubeleCoinsBoostPack = 40;
  int priceOfNoAngryBoostPack = 35;
  int cupCakes = 0;  // receives the result of SUBTRACT_TOTAL_CUPCAKE_OF_GAME

  // What the SUBTRACT_ operations last stored; nothing reads them.
  int totalCoinsOfGame = 0;
  int totalGemsOfGame = 0;
  int totalEnergyOfGame = 0;
  int numberOfAvailableNoBurnBoost = 0;
  int numberOfAvailableInstantCookBoost = 0;
  int numberOfAvailableCustomerBoost = 0;
  int numberOfAvailableDobleCoinsBoost = 0;
  int numberOfAutoServeCustomerBoosts = 0;
  int numberOfExtraCustomerOrTimeBoosts = 0;

  // Numbers reported for the side-target events; they must match the side target numbers.
  int burnStatusNumber = 2;
  int binStatusNumber = 3;
  int customerAngryStatusNumber = 1;

  // --- The level table and the selected job ----------------------------------------------------

  std::string readerJsonData;  // the text of "GameData"
  // Its read, shared with the other games of the process; null when the table could not be loaded.
  std::shared_ptr<const LevelTable> orderData;

  int levelNumber = 0;
  int subLevelNumber = 0;  // the job number - 1
  int targetTime = 0;
  int targetDishes = 0;
  int targetThumbsUp = 0;
  int targetCoins = 0;
  int targetKeys = 0;
  int targetCustomerTime = 0;
  int totalCustomerOfLevel = 0;
  int sideTarget = 0;
  int gpNumber = 0;
  int keyNumber = -1;  // -1: no job of the level wins the key
  std::vector<int> unlockItemNumbers;
  std::vector<CustomerOrder> levelDataList;

  void awake() override;
  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  // Loads "GameData" into readerJsonData and orderData (from the world's LevelTableCache when
  // the file reads as it did); false, with an error line, when it is missing or unusable
  // (orderData is then null).
  bool loadLevelTable();
  bool hasLevelTable() const { return orderData != nullptr; }
  // Selects job `subLevelNumberFromLevel` (1 to 3) of level `levelNumberFromLevel`. A job that
  // cannot be read whole leaves the previous selection untouched and logs why.
  void initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel);
  // Writes 0 under each core preference that holds nothing yet, as one atomic change.
  void voidLoadPReffrences();

  // --- Preferences, prices, timers and totals --------------------------------------------------

  int getPreffrenceValue(const std::string& preffrenceName) const;
  void setPreffrenceValue(const std::string& preffrenceName, int value);

#define PANQUETTE_PROPERTY(property, key, field, initial) \
  int property() const;                                   \
  void property(int value);
  PANQUETTE_ECONOMY_PRICE_AND_TIMER_PROPERTIES(PANQUETTE_PROPERTY)
#undef PANQUETTE_PROPERTY

  // Totals: the get reads the stored value (0 when absent); the set adds its argument, saturating
  // at the limits of a 32-bit integer.
#define PANQUETTE_TOTAL(property, key) \
  int property() const;                \
  void property(int added);
  PANQUETTE_ECONOMY_ADDING_TOTALS(PANQUETTE_TOTAL)
#undef PANQUETTE_TOTAL
  // The energy-timer properties: the set replaces.
#define PANQUETTE_TOTAL(property, key) \
  int property() const;                \
  void property(int value);
  PANQUETTE_ECONOMY_REPLACING_TOTALS(PANQUETTE_TOTAL)
#undef PANQUETTE_TOTAL

  // Spending. Each stores total - amount (saturating) without checking the balance, so callers
  // compare first or use trySpend. Coins change only while they are above 0, energy only while it
  // is not 0.
  void SUBTRACT_TOTAL_COINS_OF_GAME(int coins);
  void SUBTRACT_TOTAL_GEMS_OF_GAME(int gems);
  void SUBTRACT_TOTAL_ENERGY_OF_GAME(int energy);
  void SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int cupcakes);
  void SUBTRACT_TOTAL_BOOST_NO_BURN(int boosts);
  void SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int boosts);
  void SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int boosts);
  void SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int boosts);
  void SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int boosts);
  // number 1: extra customers, 2: extra time; any other number changes nothing.
  void SUBTRACT_TOTAL_BOOST_EXTRA_CUSTOMER_OR_TIME(int number, int boosts);

  // The checked spend: takes `amount` (>= 0) from the total stored under `totalKey` only when the
  // total holds at least that much, in one atomic change; false, changing nothing, otherwise.
  bool trySpend(const std::string& totalKey, int amount);

  // Coins offered for watching a video after earning `coinsEarned`.
  int coinsForWatchVideo(int coinsEarned) const;

 private:
  engine::PreferenceStore& prefs() const;
  int addToStored(const std::string& key, long long delta);
  int subtractStored(const std::string& key, int amount);
};
