/*
 * Supplies the octopus's own keys and price, while the inherited upgradeFrom applies the upgrade.
 */
#include "stations/table2/Table2_Octopus.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Octopus);

void Table2_Octopus::upgradeItems() {
  upgradeFrom(GameConstants::upgradeTable2Octopus, GameConstants::table2Octopus);
}

// Without an economy the price set earlier stays.
void Table2_Octopus::setPrice() {
  if (GameEconomy* economy = station_steps::economy("the octopus's price"))
    priceOfItem = economy->PRICE_OF_TABLE_2_OCTOPUS();
}
