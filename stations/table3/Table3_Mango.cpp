/*
 * Sends mango's level, price and ingredient id through the shared add-on upgrade, then lets the
 * ice-cream oven's level choose the picture shown on the dessert.
 */
#include "stations/table3/Table3_Mango.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Mango);

namespace {
int price(const GameEconomy& economy) { return economy.PRICE_OF_TABLE_3_MANGO(); }
}  // namespace

void Table3_Mango::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable3Mango, priceOr(price), GameConstants::table3Mango);
  pictureForTheOven();
}

void Table3_Mango::setPrice() { priceOfItem = priceOr(price); }
