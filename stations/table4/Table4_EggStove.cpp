/*
 * Prepares an egg stove for the level: its cooking and burning times, its unlock, the no-burn flag
 * and the tutorial id to send. Times come from the economy, the unlock from a stored preference,
 * and the level through the stove manager's table.
 */
#include "stations/table4/Table4_EggStove.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_EggStove);

namespace support = station_steps;

namespace {

// Eggs never burn on these levels.
constexpr int kNoBurnLevels[] = {1, 2, 3, 4};

struct LevelId {
  int level;
  const char* id;
};
constexpr LevelId kTutorialIds[] = {{1, "T4_A1"}, {2, "T4_A2"}, {3, "T4_A5"}, {4, "T4_A7"}};

const Table* levelOf(const Table4_Stove& stove) {
  return stove.stoveManager ? stove.stoveManager->table.get() : nullptr;
}

}  // namespace

void Table4_EggStove::setTimes() {
  GameEconomy* economy = support::economy("the egg stove's times");
  // Without an economy both times keep their former values.
  if (!economy) return;
  // Instant cook zeroes the cooking time alone; the burning time below is unaffected.
  timeOfStoveForCook =
      isInstantCook ? 0.0f : static_cast<float>(economy->TIMER_OF_COOKING_TABLE_4_EGG_STOVE());
  timeOfStoveForBurn = static_cast<float>(economy->TIMER_OF_BURNING_TABLE_4_EGG_STOVE());
}

void Table4_EggStove::upgradeItems() {
  // With a stored value of 2, stoves numbered 1 and 2 open here, while number 3 keeps its present
  // state.
  if (support::preference(*this, GameConstants::unlockTable4EggStoves) >= unlockedNumber) {
    isFree = true;
    isLocked = false;
    openedByUpgrade_ = true;
    if (engine::GameObject* lock = lockOfStove.get()) lock->setActive(false);
  }
  const int level = station_support::levelBeingPlayed(levelOf(*this));
  // Cleared first because the loop can only turn it on: level 3 gives true, level 5 leaves it
  // false.
  isTutorialLevel = false;
  for (int noBurn : kNoBurnLevels) isTutorialLevel = isTutorialLevel || level == noBurn;
}

void Table4_EggStove::playTutorial() {
  engine::logDebug("Sending id for tutorial for Egg stove.");
  const int level = support::economyLevel(levelOf(*this));
  for (const LevelId& entry : kTutorialIds) {
    if (entry.level != level) continue;
    engine::logDebug("Id sent for Tutorial::", entry.id);
    station_support::sendTutorialId(entry.id);
    return;
  }
}
