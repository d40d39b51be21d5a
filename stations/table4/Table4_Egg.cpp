/*
 * Sets the egg's pictures for its stored upgrade level, then its price and id. setPrice can also
 * run alone, and without an economy it leaves the old price in place.
 */
#include "stations/table4/Table4_Egg.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Egg);

namespace support = station_steps;

void Table4_Egg::upgradeItems() {
  const int level = support::preference(*this, GameConstants::upgradeTable4Egg);
  shelf_steps::upgradeCookingPictures(*this, level);
  setPrice();
  nameOfItem = GameConstants::table4Egg;
}

void Table4_Egg::setPrice() {
  if (GameEconomy* economy = support::economy("the egg's price"))
    priceOfItem = economy->PRICE_OF_TABLE_4_EGG();
}
