/*
 * Hands the chocolate's upgrade key, price and id to the shared topping upgrade, reusing the
 * present priceOfItem when no economy is found.
 */
#include "stations/table4/Table4_Choclate.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Choclate);

void Table4_Choclate::upgradeItems() {
  GameEconomy* economy = station_steps::economy("Table4_Choclate's price");
  upgradeTopping(GameConstants::upgradeTable4Choclate,
                 economy ? economy->PRICE_OF_TABLE_4_CHOCLATE() : priceOfItem, GameConstants::table4Choco);
}
