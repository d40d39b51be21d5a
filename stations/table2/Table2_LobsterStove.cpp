/*
 * Gives the shared stove its lobster settings: cooking and burning times, the unlock count, the
 * levels without burning and the tutorial steps.
 */
#include "stations/table2/Table2_LobsterStove.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_LobsterStove);

void Table2_LobsterStove::getItem(engine::GameObject* item) { Table2_Stove::getItem(item); }

void Table2_LobsterStove::setTimes() {
  // Without an economy the stove keeps the times it has.
  if (GameEconomy* economy = station_steps::economy("the lobster stove's times")) {
    setTimesFrom(economy->TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE(),
                 economy->TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE());
  }
}

void Table2_LobsterStove::upgradeItems() {
  // The pan follows the result of the unlock, so a stove that stays closed does not show it.
  if (unlockByCount(GameConstants::unlockTable2LobsterStoves)) {
    if (engine::GameObject* p = pan.get()) p->setActive(true);
  }
  markNoBurnLevel({31, 33, 34, 35, 37});
}

void Table2_LobsterStove::playTutorial() {
  // These levels and ids match the lobster row in Table2_Routes.cpp, so change both together.
  // Level 34 sends T2_B2, while level 33 is on the no-burn list but sends nothing.
  switch (station_steps::economyLevel(stoveManager ? stoveManager->table.get() : nullptr)) {
    case 31:
      station_support::sendTutorialId("T2_B1");
      break;
    case 34:
      station_support::sendTutorialId("T2_B2");
      break;
    case 37:
      station_support::sendTutorialId("T2_B3");
      break;
    default:
      break;
  }
}

void Table2_LobsterStove::visitFields(engine::FieldVisitor& v) {
  Table2_Stove::visitFields(v);
  v("pan", pan);
}
