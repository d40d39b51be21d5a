/*
 * Ties a vegetable cup to the place it waits in and opens that place by the maker's level.
 */
#include "stations/table2/Table2_Vegi_CupHolder.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_VegiCup.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Vegi_CupHolder);

void Table2_Vegi_CupHolder::placeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "Table2_Vegi_CupHolder::placeItemOnPosition")) return;
  if (auto* cup = item->getComponent<Table2_VegiCup>()) {
    // Without this link the cup's onTap would only play its click, so it is set before the base
    // class places the cup.
    cup->readyToserveItemHolder = engine::Ref<Table2_ReadyToServeItemHolder>(this);
  }
  ReadyToServeItemHolder::placeItemOnPosition(item);
  station_support::sendTutorialId("T2_C1_Click");
}

void Table2_Vegi_CupHolder::upgradeHolders() {
  // Below its number the holder is left untouched: with unlockNumber 2, level 1 returns here and
  // level 2 goes on.
  if (station_steps::preference(*this, GameConstants::upgradeTable2VegiCupMaker) < unlockNumber) return;
  ReadyToServeItemHolder::upgradeHolders();
}
