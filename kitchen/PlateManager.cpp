#include "kitchen/PlateManager.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/Plate.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(PlateManager);

void PlateManager::clickedOnPlate(engine::GameObject*) {
  // filled in with the station framework
}

void PlateManager::upgradePlates() {
  // filled in with the station framework
}

void PlateManager::placeCookingItemInPlate(engine::GameObject*) {
  // filled in with the station framework
}

void PlateManager::placeEmpanadaInPlate(engine::GameObject*) {}

void PlateManager::adAdOn(engine::GameObject*) {
  // filled in with the station framework
}

void PlateManager::itemIsInBin(int) {
  // filled in with the station framework
}

void PlateManager::doFreePlates() {
  // filled in with the station framework
}

void PlateManager::autoServePowerUpisActive() {
  // filled in with the station framework
}

void PlateManager::serveReadyItems() {
  // filled in with the station framework
}

void PlateManager::trashItem(engine::GameObject*) {
  // filled in with the station framework
}

void PlateManager::placeCucumberInCucumberPlate(engine::GameObject*) {
  // filled in with the station framework
}

void PlateManager::placeCucumberInPlate(engine::GameObject*) {
  // filled in with the station framework
}

void PlateManager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("plates", plates);
}
