/*
 * Upgrades cream from two levels: its own goes through the shared add-on step, then the pie oven's
 * level picks the on-pie picture.
 */
#include "stations/table3/Table3_Cream.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Cream);

namespace {
int price(const GameEconomy& economy) { return economy.PRICE_OF_TABLE_3_CREAM(); }
}  // namespace

void Table3_Cream::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable3Cream, priceOr(price), GameConstants::table3Cream);
  // This comes after upgradeAdOn so that the oven's level decides itemInPlateImage; when no sprite
  // is found, the picture set before stays.
  const int pieOven = station_steps::preference(*this, GameConstants::upgradeTable3PieMaker);
  if (const std::string* onPie =
          station_steps::spriteForLevel(itemUpgradeInPlate, pieOven, *this, "itemUpgradeInPlate")) {
    itemInPlateImage = *onPie;
  }
}

void Table3_Cream::setPrice() { priceOfItem = priceOr(price); }
