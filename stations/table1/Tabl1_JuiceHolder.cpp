/*
 * Links a juice to its holder, then leaves the placing to the shared holder code.
 */
#include "stations/table1/Tabl1_JuiceHolder.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/MachineSteps.h"
#include "stations/table1/Table1_Juice.h"

PANQUETTE_REGISTER_COMPONENT(Tabl1_JuiceHolder);

void Tabl1_JuiceHolder::placeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "Tabl1_JuiceHolder::placeItemOnPosition")) return;
  if (auto* dish = item->getComponent<Table1_Juice>()) {
    // The juice refuses to auto-serve without this link, and hands the same holder on when it is
    // served.
    dish->readyToserveItemHolder = engine::Ref<Table1_ReadyToServeItemHolder>(this);
  }
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Tabl1_JuiceHolder::upgradeHolders() {
  machine_steps::switchOnHolder(*this, GameConstants::upgradeTable1JuicerMachine, /*enableImage=*/true);
}
