#include "stations/table1/Table1_Stove.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table1/Table1_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Stove);

StoveManager* Table1_Stove::manager() const { return stoveManager.get(); }

void Table1_Stove::logCooked() const {
  engine::logDebug("isTutorial Level ::", isTutorialLevel ? "True" : "False");
}

int Table1_Stove::levelOfTable() const {
  return station_support::levelBeingPlayed(stoveManager ? stoveManager->table.get() : nullptr);
}

void Table1_Stove::unlockByCount(const std::string& unlockKey) {
  if (station_steps::preference(*this, unlockKey) < unlockedNumber) return;
  isFree = true;
  isLocked = false;
  if (engine::GameObject* lock = lockOfStove.get()) lock->setActive(false);
}

void Table1_Stove::readNoBurnLevel(const std::vector<int>& levels) {
  isTutorialLevel = std::find(levels.begin(), levels.end(), levelOfTable()) != levels.end();
}

void Table1_Stove::visitFields(engine::FieldVisitor& v) {
  ChainStove::visitFields(v);
  v("stoveManager", stoveManager);
}
