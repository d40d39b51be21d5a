/*
 * Runs an ice cream from level start to serving. upgradeItem sets the machine level's look and the
 * plain order, addAdon lays the topping on, and the order id is looked up again after each of
 * these. A tap tries to serve it, and serving frees its holder.
 */
#include "stations/table3/Table3_Ice_Cream.h"

#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Ice_Cream);

namespace support = station_steps;

namespace {
const table3_support::LevelId kToppingIds[] = {{61, "T3_C2"}, {69, "T3_C3"}, {75, "T3_C4"}};
}  // namespace

void Table3_Ice_Cream::onTap(const engine::TapEvent&) {
  // Whether it sits on a holder is passed along with the table; the callback closes the hint
  // without asking for a tutorial preference, unlike the juice's.
  table3_support::serveTapped(*this, static_cast<bool>(readyToserveItemHolder), table.get(),
                              [](OrderServingScript&) { support::closeHint(); });
}

void Table3_Ice_Cream::onServingAction() {
  table3_support::freeHolderAndGo(*this, readyToserveItemHolder.get());
}

void Table3_Ice_Cream::findId() { table3_support::findTable3Id(*this); }

void Table3_Ice_Cream::increaseDoubleTapCounter() { table3_support::trashOnDoubleTap(*this, table.get()); }

void Table3_Ice_Cream::upgradeItem() {
  table3_support::showMachineLevel(*this, GameConstants::upgradeTable3IceCreamMaker);
  // The plain dessert; a second level-start pass must not list it twice.
  orderNames = {GameConstants::table3IceCream};
  findId();
}

// This does not look at isAdOnAdded itself, so the caller has to choose an ice cream without a
// topping. A topping that is already gone returns before the flag is set, which leaves the place
// open.
void Table3_Ice_Cream::addAdon(engine::GameObject* item) {
  if (station_support::isGone(item, "Table3_Ice_Cream::addAdon")) return;
  playTutorial();
  isAdOnAdded = true;
  table3_support::layToppingOn(*this, *item);
  // Looked up again only once the topping is on, because the dessert is no longer the plain one.
  findId();
}

void Table3_Ice_Cream::playTutorial() {
  table3_support::sendOnce(isTutorialPlayed, kToppingIds, support::economyLevel(table.get()));
}

void Table3_Ice_Cream::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("table", table);
  v("readyToserveItemHolder", readyToserveItemHolder);
  v("isAdOnAdded", isAdOnAdded);
  v("isTutorialPlayed", isTutorialPlayed);
}
