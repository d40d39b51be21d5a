/*
 * Feeds the shared dish steps with what is particular to the cake: its tutorial key, its id, its
 * price and the cake maker's level. The holder link is set from outside when the cake is placed,
 * and both tapping and serving pass it on. An upgrade ends by working out the id and price again.
 */
#include "stations/table1/Table1_Cake.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/MachineSteps.h"
#include "stations/StationSteps.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1_ReadyToServeItemHolder.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Cake);

void Table1_Cake::onTap(const engine::TapEvent&) {
  machine_steps::dishTap(*this, static_cast<bool>(readyToserveItemHolder), table.get(),
                         GameConstants::cakePlateToturial);
}

void Table1_Cake::onServingAction() {
  machine_steps::dishServed(*this, readyToserveItemHolder.get(), /*restartsMaker=*/false);
}

void Table1_Cake::findId() {
  GameEconomy* economy = station_steps::economy("the cake's price");
  // Without an economy the price the cake already has is passed on, so it is not replaced by zero.
  machine_steps::dishId(*this, GameConstants::table1Cake, 0,
                        economy ? economy->PRICE_OF_TABLE_1_CAKE() : priceOfServingItem);
}

void Table1_Cake::upgradeItem() {
  const int level = station_steps::preference(*this, GameConstants::upgradeTable1CakeMaker);
  unlockNumber = level;
  machine_steps::dishPictures(*this, level, nullptr);
  findId();
}

void Table1_Cake::serveDrinkAuto() {
  if (!readyToserveItemHolder || !isAutoServeOn) return;
  // The id and price are worked out before the level controller receives the cake, so it gets
  // current values.
  findId();
  if (Table1* level = table.get()) level->clickedOnItemForServing(&gameObject());
}

void Table1_Cake::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("table", table);
  v("readyToserveItemHolder", readyToserveItemHolder);
}
