#include "kitchen/ReadyToServeItemHolder.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(ReadyToServeItemHolder);

void ReadyToServeItemHolder::placeItemOnPosition(engine::GameObject*) {
  // filled in with the station framework
}

void ReadyToServeItemHolder::upgradeHolders() {
  // filled in with the station framework
}

void ReadyToServeItemHolder::visitFields(engine::FieldVisitor& v) {
  v("isFree", isFree);
  v("isLocked", isLocked);
  v("unlockNumber", unlockNumber);
  v("reachingTime", reachingTime);
  v("positionOfItem", positionOfItem);
}
