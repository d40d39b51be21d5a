/*
 * Registers the yellow jam and sends its upgrade to upgradeTopping with the economy's price, or
 * with its present priceOfItem when there is no economy.
 */
#include "stations/table4/Table4_YellowJam.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table4_YellowJam);

void Table4_YellowJam::upgradeItems() {
  GameEconomy* economy = station_steps::economy("Table4_YellowJam's price");
  upgradeTopping(GameConstants::upgradeTable4YellowJam,
                 economy ? economy->PRICE_OF_TABLE_4_EGG_YELLOWJAM() : priceOfItem,
                 GameConstants::table4Yellowjam);
}
