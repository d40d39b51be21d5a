/*
 * Supplies the onion's level key, the octopus dish's key, its price and ingredient id to the
 * shared add-on upgrade.
 */
#include "stations/table2/Table2_Salad_Onion.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Salad_Onion);

void Table2_Salad_Onion::upgradeItems() {
  // Without an economy the current priceOfItem is passed back in, so the price stays as it was.
  GameEconomy* economy = station_steps::economy("the add-on's price");
  upgradeAddOn(GameConstants::upgradeTable2SaladOnion, GameConstants::upgradeTable2Octopus,
               economy ? economy->PRICE_OF_TABLE_2_SALAD_ONION() : priceOfItem, GameConstants::table2Onion,
               1);
}
