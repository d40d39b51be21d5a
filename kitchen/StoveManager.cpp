#include "kitchen/StoveManager.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/Stove.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(StoveManager);

void StoveManager::placeItemOnStove(engine::GameObject*) {
  // filled in with the station framework
}

void StoveManager::noBurntPowerUp() {
  // filled in with the station framework
}

void StoveManager::activeInstantCooking() {
  // filled in with the station framework
}

void StoveManager::upgradeStoves() {
  // filled in with the station framework
}

void StoveManager::itemIsBurnt(int) {
  // filled in with the station framework
}

void StoveManager::doFreeStoves() {
  // filled in with the station framework
}

void StoveManager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("stoves", stoves);
}
