/*
 * Receives a finished cup and places it through the base holder, and switches the holder on by the
 * coffee machine's level.
 */
#include "stations/table4/Tabl4_CoffeeHolder.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/MachineSteps.h"
#include "stations/table4/Table4_Coffee.h"

PANQUETTE_REGISTER_COMPONENT(Tabl4_CoffeeHolder);

void Tabl4_CoffeeHolder::placeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "Tabl4_CoffeeHolder::placeItemOnPosition")) return;
  // The link is set before the base places the cup, since a coffee uses it to tell whether it sits
  // on a holder.
  if (auto* coffee = item->getComponent<Table4_Coffee>()) {
    coffee->readyToserveItemHolder = engine::Ref<Table4_ReadyToServeItemHolder>(this);
  }
  ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Tabl4_CoffeeHolder::upgradeHolders() {
  machine_steps::switchOnHolder(*this, GameConstants::upgradeTable4CoffeeMachine, /*enableImage=*/true);
}
