/*
 * Routes raw copies to the kitchen's stoves and passes boosters, unlocks and freeing on to them. A
 * copy comes in through placeItemOnStove(), which walks the stove list in order and hands it to
 * the first stove that is free, unlocked and right for its kind; from there the stove runs its own
 * timers. The booster methods only set flags on the stoves, while a burnt item is reported the
 * other way, up to the Table.
 */
#include "kitchen/StoveManager.h"

#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/CookingItem.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Stove.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(StoveManager);

// Either sign is enough: the item's own occupiesStove link, or a listed stove that still holds
// this very object.
bool StoveManager::isOnAStove(const engine::GameObject& item) const {
  if (auto* cooking = item.getComponent<CookingItem>(); cooking && cooking->occupiesStove) return true;
  for (const auto& stove : stoves) {
    if (Stove* s = stove.get(); s && s->itemOnStove.get() == &item) return true;
  }
  return false;
}

void StoveManager::placeItemOnStove(engine::GameObject* item) {
  engine::logDebug("placing item on the sotve.");
  if (station_support::isGone(item, "StoveManager::placeItemOnStove")) return;
  if (isOnAStove(*item)) {
    // Handing it on would put one copy on two stoves; destroying it would empty its stove.
    engine::logDebug("Item ", item->name(), " already lies on a stove; left where it is");
    return;
  }
  for (const auto& entry : stoves) {
    Stove* stove = entry.get();
    if (!stove || !stove->isFree || stove->isLocked) continue;
    if (StationRoutes::cooks(stove->gameObject(), *item)) {
      station_support::playEffect(&SoundManager::itemTapSound);
      stove->getItem(item);
      return;
    }
  }
  // No stove could take the copy, so it is destroyed; callers must not use the pointer after this
  // call.
  item->destroy();
}

void StoveManager::noBurntPowerUp() {
  for (const auto& stove : stoves) {
    if (Stove* s = stove.get()) s->noBurnMode = true;
  }
}

void StoveManager::activeInstantCooking() {
  for (const auto& stove : stoves) {
    if (Stove* s = stove.get()) s->isInstantCook = true;
  }
}

void StoveManager::upgradeStoves() {
  for (const auto& stove : stoves) {
    if (Stove* s = stove.get()) s->upgradeItems();
  }
}

void StoveManager::itemIsBurnt(int number) {
  if (Table* t = table.get()) {
    t->setSideTargetStatus(number);
  } else {
    engine::logError("StoveManager ", gameObject().name(), ": no level controller for itemIsBurnt");
  }
}

void StoveManager::doFreeStoves() {
  for (const auto& stove : stoves) {
    if (Stove* s = stove.get()) s->doFreeStoves();
  }
}

void StoveManager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("stoves", stoves);
}
