/*
 * Ties a juice glass to its stand and opens the stand when the jug's level is high enough.
 */
#include "stations/table2/Table2_JuiceHolder.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_Juice.h"

PANQUETTE_REGISTER_COMPONENT(Table2_JuiceHolder);

void Table2_JuiceHolder::placeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "Table2_JuiceHolder::placeItemOnPosition")) return;
  if (auto* juice = item->getComponent<Table2_Juice>()) {
    // The glass finds the holder manager through this link; without it, it could neither ask for
    // juice nor be served by a tap.
    juice->readyToserveItemHolder = engine::Ref<Table2_ReadyToServeItemHolder>(this);
  }
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table2_JuiceHolder::upgradeHolders() {
  // With unlockNumber 2, levels 0 and 1 stop here and level 2 opens the holder.
  if (station_steps::preference(*this, GameConstants::upgradeTable2Jug) < unlockNumber) return;
  gameObject().setActive(true);
  if (Table2_Juice* g = glass.get()) g->upgradeItem();
  ReadyToServeItemHolder::upgradeHolders();
}

void Table2_JuiceHolder::visitFields(engine::FieldVisitor& v) {
  Table2_ReadyToServeItemHolder::visitFields(v);
  v("glass", glass);
}
