/*
 * Reads the strawberry topping's price from the economy and passes it, with the strawberry's
 * upgrade key and item constant, to the shared topping upgrade.
 */
#include "stations/table3/Table3_PieStrawberry.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_PieStrawberry);

namespace {
int price(const GameEconomy& economy) { return economy.PRICE_OF_TABLE_3_PIE_STRAWBERRY(); }
}  // namespace

void Table3_PieStrawberry::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable3PieStrawberry, priceOr(price), GameConstants::table3PieStrawberry);
}

void Table3_PieStrawberry::setPrice() { priceOfItem = priceOr(price); }
