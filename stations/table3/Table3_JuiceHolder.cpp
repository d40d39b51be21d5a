/*
 * Links a juice to the holder it is placed on, which serving needs to free that holder, and holds
 * back the holder's upgrade until the juicer's level reaches unlockNumber.
 */
#include "stations/table3/Table3_JuiceHolder.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Juice.h"

PANQUETTE_REGISTER_COMPONENT(Table3_JuiceHolder);

void Table3_JuiceHolder::placeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "Table3_JuiceHolder::placeItemOnPosition")) return;
  if (auto* juice = item->getComponent<Table3_Juice>()) {
    juice->readyToserveItemHolder = engine::Ref<Table3_ReadyToServeItemHolder>(this);
  }
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table3_JuiceHolder::upgradeHolders() {
  // With unlockNumber 1, a juicer at level 0 leaves the holder as it is; at level 1 the generic
  // upgrade runs.
  if (station_steps::preference(*this, GameConstants::upgradeTable3Juicer) < unlockNumber) return;
  ReadyToServeItemHolder::upgradeHolders();
}
