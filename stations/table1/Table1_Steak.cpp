/*
 * Gives the shared main-item level pass the steak's level key and ingredient id, and reads the
 * steak's price from the economy.
 */
#include "stations/table1/Table1_Steak.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Steak);

void Table1_Steak::upgradeItems() {
  upgradeMainItem(GameConstants::upgradeTable1Steak, GameConstants::table1Steak);
}

void Table1_Steak::setPrice() {
  // With no economy, priceOfItem keeps its value.
  if (GameEconomy* economy = station_steps::economy("the price of Table1_Steak"))
    priceOfItem = economy->PRICE_OF_TABLE_1_STEAK();
}
