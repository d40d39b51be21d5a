/*
 * Runs the red sauce's level pass: the price comes from the economy, and the shared add-on step
 * gets it with the level key and ingredient id.
 */
#include "stations/table1/Table1_Sauce_Red.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Sauce_Red);

void Table1_Sauce_Red::upgradeItems() {
  // With no economy, the current priceOfItem is handed on.
  GameEconomy* economy = station_steps::economy("the price of Table1_Sauce_Red");
  shelf_steps::upgradeAddOn(*this, GameConstants::upgradeTable1SauceRed,
                            economy ? economy->PRICE_OF_TABLE_1_SAUCE_RED() : priceOfItem,
                            GameConstants::table1RedSauce, /*alwaysShown=*/false);
}
