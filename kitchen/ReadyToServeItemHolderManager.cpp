#include "kitchen/ReadyToServeItemHolderManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/StationSupport.h"

PANQUETTE_REGISTER_COMPONENT(ReadyToServeItemHolderManager);

namespace {

using Dessert = StationRoutes::Dessert;

// The first holder of the list that takes the dish under a row: a plain row wants the holder free
// and unlocked, a row with its own placing step decides for itself.
bool placeOnAHolder(const std::vector<engine::Ref<ReadyToServeItemHolder>>& holders,
                    engine::GameObject& dish) {
  for (const auto& entry : holders) {
    ReadyToServeItemHolder* holder = entry.get();
    if (!holder) continue;
    for (const StationRoutes::HolderRow& row : StationRoutes::all().holders) {
      if (!row.holder(holder->gameObject()) || !row.dish(dish)) continue;
      if (row.place) {
        if (row.place(*holder, dish)) return true;
      } else if (holder->isFree && !holder->isLocked) {
        holder->placeItemOnPosition(&dish);
        return true;
      }
      break;  // this holder keeps such dishes but has no room: the next one
    }
  }
  return false;
}

// The first dessert waiting on a holder of the list with room for the topping takes it.
bool placeOnADessert(const std::vector<engine::Ref<ReadyToServeItemHolder>>& holders, Dessert dessert,
                     engine::GameObject& topping) {
  for (const auto& entry : holders) {
    ReadyToServeItemHolder* holder = entry.get();
    if (!holder) continue;
    for (const StationRoutes::ToppingRow& row : StationRoutes::all().toppings) {
      if (row.dessert != dessert || !row.holder(holder->gameObject()) || !row.topping(topping)) continue;
      OrderServingScript* waiting = row.waiting(*holder);
      // A dessert that a customer claimed or the dustbin took takes no more toppings.
      if (!waiting || waiting->isInFlight()) break;
      if (!row.hasRoom(*waiting)) continue;
      row.add(*waiting, topping);
      return true;
    }
  }
  return false;
}

}  // namespace

bool ReadyToServeItemHolderManager::isHeld(const engine::GameObject& item) const {
  for (const auto& entry : readyToServeHolder) {
    if (ReadyToServeItemHolder* h = entry.get(); h && h->holds(item)) return true;
  }
  return false;
}

void ReadyToServeItemHolderManager::upgradeHolders() {
  for (const auto& holder : readyToServeHolder) {
    if (ReadyToServeItemHolder* h = holder.get()) h->upgradeHolders();
  }
}

void ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(engine::GameObject* item) {
  if (station_support::isGone(item, "ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition")) return;
  if (isHeld(*item)) {
    engine::logDebug("Dish ", item->name(), " already has a holder; left where it is");
    return;
  }
  if (placeOnAHolder(readyToServeHolder, *item)) return;
  item->destroy();
}

void ReadyToServeItemHolderManager::glassFilled() {}

void ReadyToServeItemHolderManager::placeItemInIceCream(engine::GameObject* item) {
  if (station_support::isGone(item, "ReadyToServeItemHolderManager::placeItemInIceCream")) return;
  if (placeOnADessert(readyToServeHolder, Dessert::IceCream, *item)) return;
  item->destroy();
}

void ReadyToServeItemHolderManager::placeItemInPie(engine::GameObject* item) {
  if (station_support::isGone(item, "ReadyToServeItemHolderManager::placeItemInPie")) return;
  if (placeOnADessert(readyToServeHolder, Dessert::Pie, *item)) return;
  item->destroy();
}

void ReadyToServeItemHolderManager::visitFields(engine::FieldVisitor& v) {
  v("readyToServeHolder", readyToServeHolder);
}
