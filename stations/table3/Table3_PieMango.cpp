/*
 * Reads the mango topping's price from the economy and passes it, with the mango's upgrade key and
 * item constant, to the shared topping upgrade.
 */
#include "stations/table3/Table3_PieMango.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_PieMango);

namespace {
int price(const GameEconomy& economy) { return economy.PRICE_OF_TABLE_3_PIE_MANGO(); }
}  // namespace

void Table3_PieMango::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable3PieMango, priceOr(price), GameConstants::table3PieMango);
}

void Table3_PieMango::setPrice() { priceOfItem = priceOr(price); }
