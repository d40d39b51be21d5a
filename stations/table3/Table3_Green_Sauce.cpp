/*
 * Sends the green sauce's level, price and ingredient id through the shared add-on upgrade. The
 * price goes through one function, so upgradeItems and setPrice cannot disagree on its source.
 */
#include "stations/table3/Table3_Green_Sauce.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Green_Sauce);

namespace {
int price(const GameEconomy& economy) { return economy.PRICE_OF_TABLE_3_GREEN_SAUCE(); }
}  // namespace

void Table3_Green_Sauce::upgradeItems() {
  upgradeAdOn(GameConstants::upgradeTable3GreenSauce, priceOr(price), GameConstants::table3GreenSauce);
}

void Table3_Green_Sauce::setPrice() { priceOfItem = priceOr(price); }
