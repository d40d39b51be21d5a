/*
 * Hands the bread's upgrade key, price and id to the shared topping upgrade. The price falls back
 * to the present priceOfItem when there is no economy.
 */
#include "stations/table4/Table4_BreadAddon.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table4_BreadAddon);

void Table4_BreadAddon::upgradeItems() {
  GameEconomy* economy = station_steps::economy("Table4_BreadAddon's price");
  upgradeTopping(GameConstants::upgradeTable4EggBread,
                 economy ? economy->PRICE_OF_TABLE_4_EGG_BREADADDON() : priceOfItem,
                 GameConstants::table4EggBreadAddon);
}
