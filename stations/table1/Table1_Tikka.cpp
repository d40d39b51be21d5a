/*
 * Gives the shared main-item level pass the tikka's level key and ingredient id, and reads the
 * tikka's price from the economy.
 */
#include "stations/table1/Table1_Tikka.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Tikka);

void Table1_Tikka::upgradeItems() {
  upgradeMainItem(GameConstants::upgradeTable1Tikka, GameConstants::table1Tikka);
}

void Table1_Tikka::setPrice() {
  // With no economy, priceOfItem keeps its value.
  if (GameEconomy* economy = station_steps::economy("the price of Table1_Tikka"))
    priceOfItem = economy->PRICE_OF_TABLE_1_TIKKA();
}
