/*
 * Supplies the pasta's price and the two upgrade keys it depends on, its own and the lobster's.
 */
#include "stations/table2/Table2_Pasta.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Pasta);

void Table2_Pasta::upgradeItems() {
  GameEconomy* economy = station_steps::economy("the add-on's price");
  // Without an economy the current priceOfItem is passed back in, so the upgrade still runs and
  // the price stays.
  upgradeAddOn(GameConstants::upgradeTable2Pata, GameConstants::upgradeTable2Lobster,
               economy ? economy->PRICE_OF_TABLE_2_PASTA() : priceOfItem, GameConstants::table2Pasta);
}

void Table2_Pasta::setPrice() {
  if (GameEconomy* economy = station_steps::economy("the pasta's price"))
    priceOfItem = economy->PRICE_OF_TABLE_2_PASTA();
}
