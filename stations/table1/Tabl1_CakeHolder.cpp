/*
 * Links a cake to its holder, lets the shared holder code place it and then sends the tutorial
 * step.
 */
#include "stations/table1/Tabl1_CakeHolder.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/MachineSteps.h"
#include "stations/table1/Table1_Cake.h"

PANQUETTE_REGISTER_COMPONENT(Tabl1_CakeHolder);

void Tabl1_CakeHolder::placeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "Tabl1_CakeHolder::placeItemOnPosition")) return;
  if (auto* dish = item->getComponent<Table1_Cake>()) {
    // Set before the base call, so the cake already knows its holder while it is being placed; an
    // item without Table1_Cake is placed without a link.
    dish->readyToserveItemHolder = engine::Ref<Table1_ReadyToServeItemHolder>(this);
  }
  ReadyToServeItemHolder::placeItemOnPosition(item);
  station_support::sendTutorialId("T1_C1_Click");
}

void Tabl1_CakeHolder::upgradeHolders() {
  machine_steps::switchOnHolder(*this, GameConstants::upgradeTable1CakeMaker, /*enableImage=*/false);
}
