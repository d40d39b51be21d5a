/*
 * Reads the red sauce's price from the economy and passes it, with the sauce's upgrade key and
 * item constant, to the shared topping upgrade.
 */
#include "stations/table3/Table3_Red_Sauce.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Red_Sauce);

namespace {
int price(const GameEconomy& economy) { return economy.PRICE_OF_TABLE_3_RED_SAUCE(); }
}  // namespace

void Table3_Red_Sauce::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable3RedSauce, priceOr(price), GameConstants::table3RedSauce);
}

void Table3_Red_Sauce::setPrice() { priceOfItem = priceOr(price); }
