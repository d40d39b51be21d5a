/*
 * Passes pie and ice-cream toppings on to the level's table, which finds the dessert for them. A
 * topping that is already gone is ignored, and one that has no table to go to is logged and
 * destroyed.
 */
#include "stations/table3/Table3_ItemManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(Table3_ItemManager);

void Table3_ItemManager::placeItemInPie(engine::GameObject* item) {
  if (station_support::isGone(item, "Table3_ItemManager::placeItemInPie")) return;
  if (Table* t = table.get()) {
    t->placeItemInPie(item);
  } else {
    engine::logError("Item manager ", gameObject().name(), ": no level controller; the topping is dropped");
    // The topping is a copy made for this tap, so it is destroyed here rather than left lying in
    // the scene.
    item->destroy();
  }
}

void Table3_ItemManager::placeItemInIceCream(engine::GameObject* item) {
  if (station_support::isGone(item, "Table3_ItemManager::placeItemInIceCream")) return;
  if (Table* t = table.get()) {
    t->placeItemInIceCream(item);
  } else {
    engine::logError("Item manager ", gameObject().name(), ": no level controller; the topping is dropped");
    item->destroy();
  }
}
