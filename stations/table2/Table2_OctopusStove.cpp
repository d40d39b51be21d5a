/*
 * Gives the shared stove its octopus settings: cooking and burning times, the unlock count, the
 * levels without burning and the tutorial steps.
 */
#include "stations/table2/Table2_OctopusStove.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_OctopusStove);

void Table2_OctopusStove::getItem(engine::GameObject* item) { Table2_Stove::getItem(item); }

void Table2_OctopusStove::setTimes() {
  // Without an economy the stove keeps the times it has.
  if (GameEconomy* economy = station_steps::economy("the octopus stove's times")) {
    setTimesFrom(economy->TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE(),
                 economy->TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE());
  }
}

void Table2_OctopusStove::upgradeItems() {
  unlockByCount(GameConstants::unlockTable2OctopusStoves);
  markNoBurnLevel({31, 32, 33, 34, 36});
}

void Table2_OctopusStove::playTutorial() {
  // These levels and ids match the octopus row in Table2_Routes.cpp, so change both together.
  // Level 35 sends T2_A3, while level 36 is on the no-burn list but sends nothing.
  switch (station_steps::economyLevel(stoveManager ? stoveManager->table.get() : nullptr)) {
    case 31:
      station_support::sendTutorialId("T2_A1");
      break;
    case 33:
      station_support::sendTutorialId("T2_A2");
      break;
    case 35:
      station_support::sendTutorialId("T2_A3");
      break;
    default:
      break;
  }
}
