/*
 * Sets up the steak stove from the economy and the level number: cooking and burning times,
 * unlocking, the levels without burning, and the tutorial id to send. The level number is reached
 * through the stove manager's table.
 */
#include "stations/table1/Table1_SteakStove.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table1/Table1_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table1_SteakStove);

namespace {
// One list for both start and upgradeItems, so the two checks cannot disagree.
const std::vector<int> kNoBurnLevels = {11, 15, 17};
}  // namespace

void Table1_SteakStove::start() { markNoBurnLevel(kNoBurnLevels); }

void Table1_SteakStove::setTimes() {
  GameEconomy* economy = station_steps::economy("the steak stove's times");
  if (!economy) return;
  // Instant cooking zeroes only the cooking time; the burning time still comes from the economy.
  timeOfStoveForCook =
      isInstantCook ? 0.0f : static_cast<float>(economy->TIMER_OF_COOKING_TABLE_1_PATTY_STOVE());
  timeOfStoveForBurn = static_cast<float>(economy->TIMER_OF_BURNING_TABLE_1_PATTY_STOVE());
}

void Table1_SteakStove::upgradeItems() {
  unlockByCount(GameConstants::unlockTable1SteakStoves);
  // Also here: the level controller sets its level before this pass, whatever the frame order.
  markNoBurnLevel(kNoBurnLevels);
}

void Table1_SteakStove::playTutorial() {
  // With no stove manager a null table is passed on. Level 13, for example, sends T1_A2; a level
  // without a case sends nothing.
  switch (station_steps::economyLevel(stoveManager ? stoveManager->table.get() : nullptr)) {
    case 11:
      engine::logDebug("Sending T!_A1 for tutprial.");
      station_support::sendTutorialId("T1_A1");
      break;
    case 13:
      station_support::sendTutorialId("T1_A2");
      break;
    case 15:
      station_support::sendTutorialId("T1_A3");
      // Of the three levels here, just this one also raises the flag that logCooked prints.
      isTutorialLevel = true;
      break;
    default:
      break;
  }
}
