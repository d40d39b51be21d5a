#include "kitchen/ReadyToServeItemHolderManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/StationSupport.h"
#include "stations/table1/Tabl1_CakeHolder.h"
#include "stations/table1/Tabl1_JuiceHolder.h"
#include "stations/table1/Table1_Cake.h"
#include "stations/table1/Table1_Juice.h"
#include "stations/table2/Table2_VegiCup.h"
#include "stations/table2/Table2_Vegi_CupHolder.h"
#include "stations/table3/Table3_Chicken.h"
#include "stations/table3/Table3_ChickenHolder.h"
#include "stations/table3/Table3_Cream.h"
#include "stations/table3/Table3_IceCreamAdon.h"
#include "stations/table3/Table3_Ice_Cream.h"
#include "stations/table3/Table3_Ice_Cream_CupHolder.h"
#include "stations/table3/Table3_Juice.h"
#include "stations/table3/Table3_JuiceHolder.h"
#include "stations/table3/Table3_Pie.h"
#include "stations/table3/Table3_PieAdon.h"
#include "stations/table3/Table3_PieHolder.h"
#include "stations/table3/Table3_PieMango.h"
#include "stations/table3/Table3_PieStrawberry.h"

PANQUETTE_REGISTER_COMPONENT(ReadyToServeItemHolderManager);

namespace {

using station_support::isKind;
using KindTest = bool (*)(const engine::GameObject&);

struct HolderPair {
  KindTest holder;
  KindTest dish;
};

// The holders that take a dish on the plain free-and-unlocked test, in the order they are tested.
const HolderPair kHolderPairs[] = {
    {isKind<Tabl1_JuiceHolder>, isKind<Table1_Juice>},
    {isKind<Tabl1_CakeHolder>, isKind<Table1_Cake>},
    {isKind<Table2_Vegi_CupHolder>, isKind<Table2_VegiCup>},
    {isKind<Table3_Ice_Cream_CupHolder>, isKind<Table3_Ice_Cream>},
    {isKind<Table3_JuiceHolder>, isKind<Table3_Juice>},
    {isKind<Table3_PieHolder>, isKind<Table3_Pie>},
};

// A dessert that a customer claimed or the dustbin took takes no more toppings.
bool takesToppings(const OrderServingScript& dessert) { return !dessert.isInFlight(); }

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
  for (const auto& entry : readyToServeHolder) {
    ReadyToServeItemHolder* holder = entry.get();
    if (!holder) continue;
    bool matched = false;
    for (const HolderPair& pair : kHolderPairs) {
      if (!pair.holder(holder->gameObject()) || !pair.dish(*item)) continue;
      matched = true;
      if (holder->isFree && !holder->isLocked) {
        holder->placeItemOnPosition(item);
        return;
      }
      break;
    }
    if (matched) continue;
    if (auto* chickens = holder->getComponent<Table3_ChickenHolder>();
        chickens && isKind<Table3_Chicken>(*item) && chickens->isAnyPositionFree() && !chickens->isLocked) {
      // A holder that says it has room but names no place is passed over, not handed a bad place.
      const int place = chickens->getFreePosition();
      if (place >= 0) {
        chickens->placeItemOnPosition(item, place);
        return;
      }
      engine::logError("Chicken holder ", holder->gameObject().name(), " has room but no free place");
    }
  }
  item->destroy();
}

void ReadyToServeItemHolderManager::glassFilled() {}

void ReadyToServeItemHolderManager::placeItemInIceCream(engine::GameObject* item) {
  if (station_support::isGone(item, "ReadyToServeItemHolderManager::placeItemInIceCream")) return;
  if (isKind<Table3_IceCreamAdon>(*item)) {
    for (const auto& entry : readyToServeHolder) {
      auto* holder = entry ? entry->getComponent<Table3_Ice_Cream_CupHolder>() : nullptr;
      if (!holder || holder->isFree || !holder->itemInHolder) continue;
      auto* iceCream = holder->itemInHolder->getComponent<Table3_Ice_Cream>();
      if (iceCream && !iceCream->isAdOnAdded && takesToppings(*iceCream)) {
        iceCream->addAdon(item);
        return;
      }
    }
  }
  item->destroy();
}

void ReadyToServeItemHolderManager::placeItemInPie(engine::GameObject* item) {
  if (station_support::isGone(item, "ReadyToServeItemHolderManager::placeItemInPie")) return;
  if (isKind<Table3_PieAdon>(*item)) {
    for (const auto& entry : readyToServeHolder) {
      auto* holder = entry ? entry->getComponent<Table3_PieHolder>() : nullptr;
      if (!holder || holder->isFree || !holder->itemInHolder) continue;
      auto* pie = holder->itemInHolder->getComponent<Table3_Pie>();
      if (!pie || !takesToppings(*pie)) continue;
      if (isKind<Table3_Cream>(*item) && pie->canAddAdOn1()) {
        pie->adAdon1(item);
        return;
      }
      if (isKind<Table3_PieMango>(*item) && pie->canAddAdOn2()) {
        pie->adAdon2(item);
        return;
      }
      if (isKind<Table3_PieStrawberry>(*item) && pie->canAddAdOn3()) {
        pie->adAdon3(item);
        return;
      }
    }
  }
  item->destroy();
}

void ReadyToServeItemHolderManager::visitFields(engine::FieldVisitor& v) {
  v("readyToServeHolder", readyToServeHolder);
}
