/*
 * Upgrades the empanada through the shared level step, with the unlock rule left out, and takes
 * its price from the economy. With no economy, priceOfItem keeps its value.
 */
#include "stations/table3/Table3_Empanada.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Empanada);

void Table3_Empanada::upgradeItems() {
  engine::logDebug("Empanada  upgrade number ::",
                   station_steps::preference(*this, GameConstants::upgradeTable3Empanada));
  upgradeFromLevel(GameConstants::upgradeTable3Empanada, GameConstants::table3Empanada, false);
}

void Table3_Empanada::setPrice() {
  if (GameEconomy* economy = station_steps::economy("Table3_Empanada's price"))
    priceOfItem = economy->PRICE_OF_TABLE_3_EMPANADA();
}
