/*
 * Passes fill requests to the level controller and picks the jug's next glass after each fill.
 */
#include "stations/table2/Table2_ReadyToServeItemHolderManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2_Juice.h"
#include "stations/table2/Table2_JuiceHolder.h"

PANQUETTE_REGISTER_COMPONENT(Table2_ReadyToServeItemHolderManager);

void Table2_ReadyToServeItemHolderManager::fillGlass(Table2_Juice* glass) {
  if (Table2* level = table.get()) {
    level->fillGlass(glass);
  } else {
    engine::logError("Holder manager ", gameObject().name(), ": no level controller; the glass stays empty");
  }
}

void Table2_ReadyToServeItemHolderManager::glassFilled() {
  Table2* level = table.get();
  if (!level) {
    engine::logError("Holder manager ", gameObject().name(), ": no level controller for the jug's round");
    return;
  }
  // The list order is the filling order: if the first glass is full and the second and third are
  // empty, the second is next. The glass just poured must already be marked filled, or it would be
  // chosen again.
  for (const auto& entry : readyToServeHolder) {
    // The cast gives null for other kinds of holder, such as those of the vegetable cups, and they
    // are skipped.
    auto* holder = dynamic_cast<Table2_JuiceHolder*>(entry.get());
    if (!holder || holder->isLocked) continue;
    Table2_Juice* glass = holder->glass.get();
    if (glass && !glass->isFilled) {
      level->fillGlass(glass);
      // One glass per call, because the jug fills one at a time.
      return;
    }
  }
  level->placeJugOnOrignalPlace();
}

void Table2_ReadyToServeItemHolderManager::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItemHolderManager::visitFields(v);
  v("table", table);
}
