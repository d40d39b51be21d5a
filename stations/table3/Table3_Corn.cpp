/*
 * Gives corn its pictures from its own upgrade level, with the unlock rule run first, and its
 * price from the economy. With no economy, priceOfItem keeps its value.
 */
#include "stations/table3/Table3_Corn.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Corn);

void Table3_Corn::upgradeItems() {
  upgradeFromLevel(GameConstants::upgradeTable3Corn, GameConstants::table3Corn, true);
}

void Table3_Corn::setPrice() {
  if (GameEconomy* economy = station_steps::economy("Table3_Corn's price"))
    priceOfItem = economy->PRICE_OF_TABLE_3_CORN();
}
