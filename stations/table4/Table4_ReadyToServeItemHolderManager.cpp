#include "stations/table4/Table4_ReadyToServeItemHolderManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/table4/Tabl4_CoffeeHolder.h"
#include "stations/table4/Table4_Coffee.h"

PANQUETTE_REGISTER_COMPONENT(Table4_ReadyToServeItemHolderManager);

void Table4_ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "Table4_ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition"))
    return;
  for (const auto& entry : readyToServeHolder) {
    if (ReadyToServeItemHolder* h = entry.get(); h && h->holds(*item)) {
      engine::logDebug("Coffee ", item->name(), " already has a holder; left where it is");
      return;
    }
  }
  if (station_support::isKind<Table4_Coffee>(*item)) {
    for (const auto& entry : readyToServeHolder) {
      auto* holder = entry ? entry->getComponent<Tabl4_CoffeeHolder>() : nullptr;
      if (holder && holder->isFree && !holder->isLocked) {
        holder->placeItemOnPosition(item);
        return;
      }
    }
  }
  item->destroy();
}
