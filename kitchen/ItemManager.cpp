/*
 * Passes tapped items on to the level controller, and upgrades and instant cooking on to the
 * listed ingredients. The methods that take an item first reject one that is gone, then fetch the
 * controller through level(), so a missing table costs a log line and the request is dropped.
 */
#include "kitchen/ItemManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/Item.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(ItemManager);

namespace {

// An item already flying to the dustbin goes nowhere else.
bool onItsWayToTheBin(const engine::GameObject& item) {
  // An object without a TappingItems component counts as not being trashed.
  auto* tapped = item.getComponent<TappingItems>();
  if (tapped && tapped->isBeingTrashed) {
    engine::logDebug("Item ", item.name(), " is on its way to the dustbin; ignored");
    return true;
  }
  return false;
}

}  // namespace

Table* ItemManager::level(const char* operation) const {
  Table* t = table.get();
  if (!t) engine::logError("ItemManager ", gameObject().name(), ": no level controller for ", operation);
  return t;
}

void ItemManager::upgradeItems() {
  for (const auto& item : items) {
    if (Item* i = item.get()) i->upgradeItems();
  }
}

void ItemManager::assignMeatToStove(engine::GameObject* item) {
  if (station_support::isGone(item, "ItemManager::assignMeatToStove")) return;
  if (Table* t = level("assignMeatToStove")) t->assignMeatToStove(item);
}

void ItemManager::placeMeatInPlate(engine::GameObject* meat) {
  // The order matters: onItsWayToTheBin() dereferences the item, so isGone() has to rule out a
  // missing one first.
  if (station_support::isGone(meat, "ItemManager::placeMeatInPlate") || onItsWayToTheBin(*meat)) return;
  if (Table* t = level("placeMeatInPlate")) t->placeMeatInPLate(meat);
}

void ItemManager::itemIsInBin(int number) {
  // The number is handed on unchanged as the side-target status.
  if (Table* t = level("itemIsInBin")) t->setSideTargetStatus(number);
}

void ItemManager::instantCookPowerUp() {
  for (const auto& item : items) {
    if (Item* i = item.get()) i->activeInstantCooking();
  }
}

void ItemManager::activeInstantCooking() { instantCookPowerUp(); }

void ItemManager::placeItemInPlate(engine::GameObject* item) {
  if (station_support::isGone(item, "ItemManager::placeItemInPlate")) return;
  if (Table* t = level("placeItemInPlate")) t->placeItemsInPlate(item);
}

void ItemManager::trashItem(engine::GameObject* item) {
  // The second check keeps repeated taps from trashing an item that is already flying.
  if (station_support::isGone(item, "ItemManager::trashItem") || onItsWayToTheBin(*item)) return;
  if (Table* t = level("trashItem")) t->trashItem(item);
}

void ItemManager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("items", items);
}
