/*
 * Reads the pistachio topping's price from the economy, runs the shared topping upgrade with it,
 * and calls pictureForTheOven once that upgrade has run.
 */
#include "stations/table3/Table3_Pista.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Pista);

namespace {
int price(const GameEconomy& economy) { return economy.PRICE_OF_TABLE_3_PISTA(); }
}  // namespace

void Table3_Pista::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable3Pista, priceOr(price), GameConstants::table3Pista);
  pictureForTheOven();
}

void Table3_Pista::setPrice() { priceOfItem = priceOr(price); }
