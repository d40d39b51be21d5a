#include "kitchen/Stove.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Stove);

void Stove::getItem(engine::GameObject*) {}

void Stove::disableSmoke() {
  // filled in with the station framework
}

void Stove::setTimes() {}

void Stove::upgradeItems() {}

void Stove::playTutorial() {}

void Stove::DoActiveItems() {
  // filled in with the station framework
}

void Stove::foodBurnt() {
  // filled in with the station framework
}

void Stove::doFreeStoves() {
  // filled in with the station framework
}

void Stove::visitFields(engine::FieldVisitor& v) {
  v("itemOnStove", itemOnStove);
  v("timer", timer);
  v("lockOfStove", lockOfStove);
  v("smoke", smoke);
  v("unlockParticles", unlockParticles);
  v("positionOfItem", positionOfItem);
  v("counterImages", counterImages);
  v("counterChildImages", counterChildImages);
  v("isLocked", isLocked);
  v("byDefaultUnlock", byDefaultUnlock);
  v("hasDoneCook", hasDoneCook);
  v("isFree", isFree);
  v("noBurnMode", noBurnMode);
  v("isInstantCook", isInstantCook);
  v("isTutorialLevel", isTutorialLevel);
  v("unlockedNumber", unlockedNumber);
  v("timeOfStoveForCook", timeOfStoveForCook);
  v("timeOfStoveForBurn", timeOfStoveForBurn);
  v("scaleOfItem", scaleOfItem);
}
