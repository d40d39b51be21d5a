/*
 * Runs the lettuce's level pass: it looks up the economy for the price, then hands level key,
 * price and ingredient id to the shared add-on step.
 */
#include "stations/table1/Table1_Salad_Lettuce.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Salad_Lettuce);

void Table1_Salad_Lettuce::upgradeItems() {
  // With no economy, the current priceOfItem is handed on instead.
  GameEconomy* economy = station_steps::economy("the price of Table1_Salad_Lettuce");
  shelf_steps::upgradeAddOn(*this, GameConstants::upgradeTable1SaladLettuce,
                            economy ? economy->PRICE_OF_TABLE_1_SALAD_LETTUCE() : priceOfItem,
                            GameConstants::table1Cucumber, /*alwaysShown=*/true);
}
