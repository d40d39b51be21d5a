/*
 * Stands between the machines and the level's Table: finished dishes and filled glasses pass
 * through to the table, while level upgrades and the instant-making switch go out to the listed
 * makers. Without a table, a dish or glass report is logged and goes no further.
 */
#include "kitchen/MakerManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(MakerManager);

void MakerManager::upgradeMakers() {
  for (const auto& maker : makers) {
    // The manager is itself a Maker, so its own entry is skipped, as is an empty reference.
    if (Maker* m = maker.get(); m && m != this) m->upgradeItem();
  }
}

void MakerManager::sendReadyToServeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "MakerManager::sendReadyToServeItemOnPosition")) return;
  if (Table* t = table.get()) {
    t->sendReadyToServeItemOnPosition(item);
  } else {
    engine::logError("MakerManager ", gameObject().name(), ": no level controller for a finished dish");
  }
}

void MakerManager::activeInstantMaking() {
  for (const auto& maker : makers) {
    if (Maker* m = maker.get()) m->instantMaking = true;
  }
}

void MakerManager::glassFilled() {
  if (Table* t = table.get()) {
    t->glassFilled();
  } else {
    engine::logError("MakerManager ", gameObject().name(), ": no level controller for glassFilled");
  }
}

void MakerManager::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  v("table", table);
  v("makers", makers);
  v("juicerMachine", juicerMachine);
}
