/*
 * Runs the pie oven's cycle: a tap hides the template pie, starts the smoke and sets a timer, and
 * endOfCycle then copies the template and hands the copies to the holders. isWorking stays set
 * from start to end and keeps a second cycle from starting. The batch size comes from upgradeItem
 * and is read when the cycle ends.
 */
#include "stations/table3/Table3_Pie_Maker.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Pie.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Pie_Maker);

namespace support = station_steps;

void Table3_Pie_Maker::onTap(const engine::TapEvent&) {
  if (!isClickable || isWorking) return;
  station_support::playEffect(&SoundManager::itemTapSound);
  startMaker();
}

void Table3_Pie_Maker::setTime() {
  // Instant making wins over the economy's time. With no economy, timeToMake keeps its last value.
  if (instantMaking) {
    timeToMake = 0;
  } else if (GameEconomy* economy = support::economy("the pie oven's time")) {
    timeToMake = economy->TIMER_OF_TABLE_3_PIE_MAKER();
  }
}

void Table3_Pie_Maker::startMaker() {
  if (isWorking) return;
  support::closeHint();
  setTime();
  if (engine::GameObject* s = smoke.get()) s->setActive(true);
  if (ReadyToServeItems* pie = readyToServeItem.get()) pie->gameObject().setActive(false);
  station_support::playEffect(&SoundManager::ovenSound);
  isWorking = true;
  // A negative time counts as 0. runTimer and the delayed endOfCycle get the same seconds.
  const float seconds = static_cast<float>(std::max(timeToMake, 0));
  table3_support::runTimer(*this, seconds);
  table3_support::after(*this, gameObject(), seconds, endOfCycle);
}

void Table3_Pie_Maker::endOfCycle(Maker& machine) {
  // Cleared before the check for a missing template, so the oven can start again even when there
  // was nothing to copy.
  machine.isWorking = false;
  station_support::playEffect(&SoundManager::fryingCompleteSound);
  if (auto* oven = dynamic_cast<Table3_Pie_Maker*>(&machine); oven && oven->smoke)
    oven->smoke->setActive(false);
  ReadyToServeItems* pie = machine.readyToServeItem.get();
  if (!pie) return;
  pie->gameObject().setActive(true);
  for (int i = 0; i < machine.copiesToMake; ++i) {
    engine::GameObject& copy = table3_support::copyProduct(machine, pie->gameObject(), &pie->servingImage);
    if (auto* made = copy.getComponent<Table3_Pie>(); made && made->unlockParticles) {
      made->unlockParticles->setActive(false);
    }
    table3_support::handToHolders(machine, copy);
  }
}

void Table3_Pie_Maker::upgradeItem() {
  DoActiveItems();
  const int level = support::preference(*this, GameConstants::upgradeTable3PieMaker);
  // Level 0 bakes one pie per cycle, level 2 bakes three.
  copiesToMake = level + 1;
  unlockNumber = level;
  if (ReadyToServeItems* pie = readyToServeItem.get()) pie->upgradeItem();
}

void Table3_Pie_Maker::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  v("smoke", smoke);
}
