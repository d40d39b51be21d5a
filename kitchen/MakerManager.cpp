#include "kitchen/MakerManager.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(MakerManager);

void MakerManager::upgradeMakers() {
  // filled in with the station framework
}

void MakerManager::sendReadyToServeItemOnPosition(engine::GameObject*) {
  // filled in with the station framework
}

void MakerManager::activeInstantMaking() {
  // filled in with the station framework
}

void MakerManager::glassFilled() {
  // filled in with the station framework
}

void MakerManager::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  v("table", table);
  v("makers", makers);
  v("juicerMachine", juicerMachine);
}
