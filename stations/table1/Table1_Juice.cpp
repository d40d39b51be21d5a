/*
 * Feeds the shared dish steps with the juice's tutorial key, id, price and the juicer's level. It
 * differs from the cake in two ways: serving a juice asks for the maker to be restarted, and an
 * upgrade also hands over the fill pictures. The holder link is set from outside when the juice is
 * placed, and auto-serve does nothing until then.
 */
#include "stations/table1/Table1_Juice.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/MachineSteps.h"
#include "stations/StationSteps.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1_ReadyToServeItemHolder.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Juice);

void Table1_Juice::onTap(const engine::TapEvent&) {
  machine_steps::dishTap(*this, static_cast<bool>(readyToserveItemHolder), table.get(),
                         GameConstants::table1DrinkToturial);
}

void Table1_Juice::onServingAction() {
  machine_steps::dishServed(*this, readyToserveItemHolder.get(), /*restartsMaker=*/true);
}

void Table1_Juice::findId() {
  GameEconomy* economy = station_steps::economy("the juice's price");
  // Without an economy the juice's present price is passed on instead of a zero.
  machine_steps::dishId(*this, GameConstants::table1Juice, 0,
                        economy ? economy->PRICE_OF_TABLE_1_JUICE() : priceOfServingItem);
}

void Table1_Juice::upgradeItem() {
  const int level = station_steps::preference(*this, GameConstants::upgradeTable1JuicerMachine);
  unlockNumber = level;
  engine::logDebug("Juice Upgrade Level : ", level);
  machine_steps::dishPictures(*this, level, &fillImages);
  findId();
}

void Table1_Juice::serveDrinkAuto() {
  if (!readyToserveItemHolder || !isAutoServeOn) return;
  // Refreshes the id and price first, since the next line hands the juice to the level controller.
  findId();
  if (Table1* level = table.get()) level->clickedOnItemForServing(&gameObject());
}

void Table1_Juice::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("table", table);
  v("readyToserveItemHolder", readyToserveItemHolder);
  v("fillImages", fillImages);
}
