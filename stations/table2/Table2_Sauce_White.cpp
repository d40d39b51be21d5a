/*
 * Supplies the white sauce's level key, the lobster dish's key, its price and ingredient id to the
 * shared add-on upgrade.
 */
#include "stations/table2/Table2_Sauce_White.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Sauce_White);

void Table2_Sauce_White::upgradeItems() {
  // Without an economy the current priceOfItem is passed back in, so the price stays as it was.
  GameEconomy* economy = station_steps::economy("the add-on's price");
  upgradeAddOn(GameConstants::upgradeTable2SauceWhite, GameConstants::upgradeTable2Lobster,
               economy ? economy->PRICE_OF_TABLE_2_SAUCE_WHITE() : priceOfItem,
               GameConstants::table2SauceWhite);
}
