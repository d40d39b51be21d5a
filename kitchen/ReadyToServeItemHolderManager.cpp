#include "kitchen/ReadyToServeItemHolderManager.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/ReadyToServeItemHolder.h"

PANQUETTE_REGISTER_COMPONENT(ReadyToServeItemHolderManager);

void ReadyToServeItemHolderManager::upgradeHolders() {
  // filled in with the station framework
}

void ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(engine::GameObject*) {
  // filled in with the station framework
}

void ReadyToServeItemHolderManager::glassFilled() {}

void ReadyToServeItemHolderManager::placeItemInIceCream(engine::GameObject*) {
  // filled in with the station framework
}

void ReadyToServeItemHolderManager::placeItemInPie(engine::GameObject*) {
  // filled in with the station framework
}

void ReadyToServeItemHolderManager::visitFields(engine::FieldVisitor& v) {
  v("readyToServeHolder", readyToServeHolder);
}
