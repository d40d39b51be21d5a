/*
 * Gives the strawberry topping its upgrade key, price and id, then its oven picture. Both the
 * upgrade and setPrice get the price through priceOr with the same getter.
 */
#include "stations/table3/Table3_Strawberry.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Strawberry);

namespace {
int price(const GameEconomy& economy) { return economy.PRICE_OF_TABLE_3_STRAWBERRY(); }
}  // namespace

void Table3_Strawberry::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable3Strawberry, priceOr(price), GameConstants::table3Strawberry);
  pictureForTheOven();
}

void Table3_Strawberry::setPrice() { priceOfItem = priceOr(price); }
