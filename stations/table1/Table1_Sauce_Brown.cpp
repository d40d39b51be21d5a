/*
 * Prices the brown sauce in two ways: the level pass hands the economy's price to the shared
 * add-on step, while setPrice writes it straight into priceOfItem.
 */
#include "stations/table1/Table1_Sauce_Brown.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Sauce_Brown);

void Table1_Sauce_Brown::upgradeItems() {
  GameEconomy* economy = station_steps::economy("the price of Table1_Sauce_Brown");
  shelf_steps::upgradeAddOn(*this, GameConstants::upgradeTable1SauceBrown,
                            economy ? economy->PRICE_OF_TABLE_1_SAUCE_BROWN() : priceOfItem,
                            GameConstants::table1BrownSauce, /*alwaysShown=*/false);
}

// Refreshes the price alone, without a level pass; with no economy the old price stays.
void Table1_Sauce_Brown::setPrice() {
  if (GameEconomy* economy = station_steps::economy("the price of Table1_Sauce_Brown"))
    priceOfItem = economy->PRICE_OF_TABLE_1_SAUCE_BROWN();
}
