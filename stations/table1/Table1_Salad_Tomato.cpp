/*
 * Runs the tomato salad's level pass: the price comes from the economy, and the shared add-on step
 * gets it with the level key and ingredient id.
 */
#include "stations/table1/Table1_Salad_Tomato.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Salad_Tomato);

void Table1_Salad_Tomato::upgradeItems() {
  // A null economy is allowed: the current priceOfItem is then handed on.
  GameEconomy* economy = station_steps::economy("the price of Table1_Salad_Tomato");
  shelf_steps::upgradeAddOn(*this, GameConstants::upgradeTable1SaladTomato,
                            economy ? economy->PRICE_OF_TABLE_1_SALAD_TOMATO() : priceOfItem,
                            GameConstants::table1Tomato, /*alwaysShown=*/false);
}
