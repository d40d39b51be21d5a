#include "kitchen/ItemManager.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/Item.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(ItemManager);

void ItemManager::upgradeItems() {
  // filled in with the station framework
}

void ItemManager::assignMeatToStove(engine::GameObject*) {
  // filled in with the station framework
}

void ItemManager::placeMeatInPlate(engine::GameObject*) {
  // filled in with the station framework
}

void ItemManager::itemIsInBin(int) {
  // filled in with the station framework
}

void ItemManager::instantCookPowerUp() {
  // filled in with the station framework
}

void ItemManager::activeInstantCooking() {
  // filled in with the station framework
}

void ItemManager::placeItemInPlate(engine::GameObject*) {
  // filled in with the station framework
}

void ItemManager::trashItem(engine::GameObject*) {
  // filled in with the station framework
}

void ItemManager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("items", items);
}
