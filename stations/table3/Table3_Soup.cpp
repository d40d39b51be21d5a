/*
 * Upgrades the soup mixture through the shared level-based step and takes its price from the
 * economy; with no economy the old price stays.
 */
#include "stations/table3/Table3_Soup.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Soup);

void Table3_Soup::upgradeItems() {
  upgradeFromLevel(GameConstants::upgradeTable3Soup, GameConstants::table3Soup, true);
}

void Table3_Soup::setPrice() {
  if (GameEconomy* economy = station_steps::economy("Table3_Soup's price"))
    priceOfItem = economy->PRICE_OF_TABLE_3_SOUP();
}
