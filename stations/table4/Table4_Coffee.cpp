/*
 * Takes a cup of coffee from its level pictures to its serving, mostly through the shared machine
 * steps. The holder reference marks a cup as placed: a tap passes it on as a flag, and auto-serve
 * stops without it. findId supplies the id and price, and runs both on an upgrade and before an
 * automatic serve.
 */
#include "stations/table4/Table4_Coffee.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/MachineSteps.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4.h"
#include "stations/table4/Table4_ReadyToServeItemHolder.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Coffee);

namespace support = station_steps;

void Table4_Coffee::onTap(const engine::TapEvent&) {
  // The coffee's own hint: the restaurant-1 juice key would close it on the wrong step.
  machine_steps::dishTap(*this, static_cast<bool>(readyToserveItemHolder), table.get(),
                         GameConstants::table4CoffeeToturial);
}

void Table4_Coffee::onServingAction() {
  machine_steps::dishServed(*this, readyToserveItemHolder.get(), /*restartsMaker=*/true);
}

void Table4_Coffee::findId() {
  GameEconomy* economy = support::economy("the coffee's price");
  // Without an economy the cup's present price goes in again, so a missing economy does not turn
  // it into zero.
  machine_steps::dishId(*this, GameConstants::table4Coffee, 3,
                        economy ? economy->PRICE_OF_TABLE_4_COFFEE() : priceOfServingItem);
}

void Table4_Coffee::upgradeItem() {
  const int level = support::preference(*this, GameConstants::upgradeTable4CoffeeMachine);
  unlockNumber = level;
  machine_steps::dishPictures(*this, level, &fillImages);
  findId();
}

void Table4_Coffee::serveDrinkAuto() {
  if (!readyToserveItemHolder || !isAutoServeOn) return;
  findId();
  // This path goes straight to the level controller and skips dishTap, and with it the coffee hint
  // key.
  if (Table4* level = table.get()) level->clickedOnItemForServing(&gameObject());
}

void Table4_Coffee::deleteObject() { gameObject().destroy(); }

void Table4_Coffee::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("table", table);
  v("readyToserveItemHolder", readyToserveItemHolder);
  v("fillImages", fillImages);
}
