/*
 * Runs a pie from level start to serving or the bin. upgradeItem sets its look from the pie oven's
 * level and its plain order; up to three add-ons are then laid on, each slot with its own flag,
 * and the order id is looked up again after each. A tap tries to serve it, and serving frees its
 * holder.
 */
#include "stations/table3/Table3_Pie.h"

#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Pie);

namespace support = station_steps;

namespace {
// Each topping level has one id, so a first add-on on level 67 goes with "T3_D3".
const table3_support::LevelId kToppingIds[] = {{59, "T3_D2"}, {67, "T3_D3"}, {71, "T3_D4"}};
}  // namespace

void Table3_Pie::onTap(const engine::TapEvent&) {
  table3_support::serveTapped(*this, static_cast<bool>(readyToserveItemHolder), table.get(),
                              [](OrderServingScript&) { support::closeHint(); });
}

void Table3_Pie::onServingAction() { table3_support::freeHolderAndGo(*this, readyToserveItemHolder.get()); }

void Table3_Pie::findId() { table3_support::findTable3Id(*this); }

void Table3_Pie::increaseDoubleTapCounter() { table3_support::trashOnDoubleTap(*this, table.get()); }

void Table3_Pie::upgradeItem() {
  DoActiveItems();
  table3_support::showMachineLevel(*this, GameConstants::upgradeTable3PieMaker);
  // The plain dessert; a second level-start pass must not list it twice.
  orderNames = {GameConstants::table3Pie};
  // Needs the order names reset just above, so that the id is that of the plain pie.
  findId();
}

// The three slots are independent: an add-on in slot 1 leaves slots 2 and 3 open, and they can be
// filled in whichever order the toppings come.
bool Table3_Pie::canAddAdOn1() { return !adon1Added; }

bool Table3_Pie::canAddAdOn2() { return !adon2Added; }

bool Table3_Pie::canAddAdOn3() { return !adon3Added; }

// The adAdon methods do not ask whether their slot is free, so the caller checks the matching
// canAddAdOn first. The flag belongs to the slot; the work shared by all three is in addAdon.
void Table3_Pie::adAdon1(engine::GameObject* item) {
  adon1Added = true;
  addAdon(item);
}

void Table3_Pie::adAdon2(engine::GameObject* item) {
  adon2Added = true;
  addAdon(item);
}

void Table3_Pie::adAdon3(engine::GameObject* item) {
  adon3Added = true;
  addAdon(item);
}

void Table3_Pie::addAdon(engine::GameObject* adOn) {
  if (station_support::isGone(adOn, "Table3_Pie::addAdon")) return;
  playTutorial();
  table3_support::layToppingOn(*this, *adOn);
  // Comes after the add-on is laid, so that the id follows the pie as it now is; with two add-ons
  // it is looked up twice.
  findId();
}

void Table3_Pie::playTutorial() {
  // One flag serves all three slots, so the hint goes with the pie's first add-on, whichever slot
  // that fills.
  table3_support::sendOnce(isTutorialPlayed, kToppingIds, support::economyLevel(table.get()));
}

void Table3_Pie::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("table", table);
  v("readyToserveItemHolder", readyToserveItemHolder);
  v("adon1Added", adon1Added);
  v("adon2Added", adon2Added);
  v("adon3Added", adon3Added);
  v("isTutorialPlayed", isTutorialPlayed);
}
