/*
 * Passes the tomato's upgrade key and id to the shared level step and reads its price from the
 * economy, keeping the former price without one.
 */
#include "stations/table3/Table3_Tomato.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Tomato);

void Table3_Tomato::upgradeItems() {
  upgradeFromLevel(GameConstants::upgradeTable3Tomato, GameConstants::table3Tomato, true);
}

void Table3_Tomato::setPrice() {
  if (GameEconomy* economy = station_steps::economy("Table3_Tomato's price"))
    priceOfItem = economy->PRICE_OF_TABLE_3_TOMATO();
}
