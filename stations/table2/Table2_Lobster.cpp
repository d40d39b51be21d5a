/*
 * Supplies the lobster's own keys and price, while the inherited upgradeFrom applies the upgrade.
 */
#include "stations/table2/Table2_Lobster.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Lobster);

void Table2_Lobster::upgradeItems() {
  upgradeFrom(GameConstants::upgradeTable2Lobster, GameConstants::table2Lobster);
}

// Without an economy the price set earlier stays.
void Table2_Lobster::setPrice() {
  if (GameEconomy* economy = station_steps::economy("the lobster's price"))
    priceOfItem = economy->PRICE_OF_TABLE_2_LOBSTER();
}
