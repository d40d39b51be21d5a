/*
 * Prepares and serves a juice: upgradeItem sets its look from the juicer's level and findId its
 * order and price, a tap tries to serve it, and serving it frees the holder and restarts the
 * juicer.
 */
#include "stations/table3/Table3_Juice.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/Maker.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Juice);

namespace support = station_steps;

void Table3_Juice::onTap(const engine::TapEvent&) {
  table3_support::serveTapped(*this, static_cast<bool>(readyToserveItemHolder), table.get(),
                              [](OrderServingScript& juice) {
                                // The hint closes only while the drink tutorial's preference is 1,
                                // so serving a juice at other times leaves a hint of another
                                // station open.
                                if (support::preference(juice, GameConstants::table3DrinkToturial) == 1) {
                                  support::closeHint();
                                }
                              });
}

void Table3_Juice::onServingAction() {
  // The juicer is read first, so the restart does not depend on the juice once it has left. The
  // holder is freed before startMaker, so there is room for the new juices.
  Maker* juicer = maker.get();
  table3_support::freeHolderAndGo(*this, readyToserveItemHolder.get());
  if (juicer) juicer->startMaker();
}

void Table3_Juice::findId() {
  // Assigned, not appended, so repeated calls still leave one name in the order.
  orderNames = {GameConstants::table3Juice};
  table3_support::findTable3Id(*this);
  if (GameEconomy* economy = support::economy("the juice's price"))
    priceOfServingItem = economy->PRICE_OF_TABLE_3_JUICE();
}

void Table3_Juice::upgradeItem() {
  table3_support::showMachineLevel(*this, GameConstants::upgradeTable3Juicer);
  findId();
}

void Table3_Juice::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("table", table);
  v("readyToserveItemHolder", readyToserveItemHolder);
}
