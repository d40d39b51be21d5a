/*
 * Registers the strawberry and sends its upgrade to upgradeTopping with the economy's price, or
 * with its present priceOfItem when there is no economy.
 */
#include "stations/table4/Table4_Strawberry.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Strawberry);

void Table4_Strawberry::upgradeItems() {
  GameEconomy* economy = station_steps::economy("Table4_Strawberry's price");
  upgradeTopping(GameConstants::upgradeTable4Strawberry,
                 economy ? economy->PRICE_OF_TABLE_4_EGG_STRAWBERRY() : priceOfItem,
                 GameConstants::table4Strawberry);
}
