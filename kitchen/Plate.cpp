#include "kitchen/Plate.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Plate);

void Plate::onTap(const engine::TapEvent&) {
  // Plates are served through their plate manager.
}

void Plate::onServingAction() {
  // filled in with the station framework
}

void Plate::upgradeItems() {}

void Plate::placeMainItemInPlate(engine::GameObject*) {}

void Plate::scalePlate(engine::GameObject*) {
  // filled in with the station framework
}

bool Plate::canAdOn1Added() {
  // filled in with the station framework
  return false;
}

bool Plate::canAdOn2Added() {
  // filled in with the station framework
  return false;
}

bool Plate::canAdOn3Added() {
  // filled in with the station framework
  return false;
}

bool Plate::canAdOn4Added() {
  // filled in with the station framework
  return false;
}

bool Plate::canAdOn5Added() {
  // filled in with the station framework
  return false;
}

void Plate::adAdOn1(engine::GameObject*) {
  // filled in with the station framework
}

void Plate::adAdOn2(engine::GameObject*) {
  // filled in with the station framework
}

void Plate::adAdOn3(engine::GameObject*) {
  // filled in with the station framework
}

void Plate::adAdOn4(engine::GameObject*) {
  // filled in with the station framework
}

void Plate::adAdOn5(engine::GameObject*) {
  // filled in with the station framework
}

void Plate::commonThings(engine::GameObject*) {
  // filled in with the station framework
}

void Plate::doFreePlates() {
  // filled in with the station framework
}

void Plate::serveAutoITem() {
  // filled in with the station framework
}

engine::Routine Plate::servePlateAuto() {
  // filled in with the station framework
  co_return;
}

void Plate::serveReadyItems() {
  // filled in with the station framework
}

void Plate::visitFields(engine::FieldVisitor& v) {
  OrderServingScript::visitFields(v);
  v("originalPosition", originalPosition);
  v("positionOfItems", positionOfItems);
  v("parentOfItems", parentOfItems);
  v("nameOfItem", nameOfItem);
  v("isAdOn1Added", isAdOn1Added);
  v("isAdOn2Added", isAdOn2Added);
  v("isAdOn3Added", isAdOn3Added);
  v("isAdOn4Added", isAdOn4Added);
  v("isAdOn5Added", isAdOn5Added);
  v("isMainItemPlaced", isMainItemPlaced);
  v("isLocked", isLocked);
  v("isUpgraded", isUpgraded);
  v("unlockedNumber", unlockedNumber);
}
