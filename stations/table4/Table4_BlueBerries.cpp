/*
 * Hands the sprinkles' upgrade key, price and blueberry id to the shared topping upgrade. Without
 * an economy the current priceOfItem is passed back in unchanged.
 */
#include "stations/table4/Table4_BlueBerries.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table4_BlueBerries);

void Table4_BlueBerries::upgradeItems() {
  GameEconomy* economy = station_steps::economy("Table4_BlueBerries's price");
  upgradeTopping(GameConstants::upgradeTable4EggSprinkles,
                 economy ? economy->PRICE_OF_TABLE_4_EGG_SPRINKLES() : priceOfItem,
                 GameConstants::table4BlueBerries);
}
