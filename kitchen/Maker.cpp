/*
 * Gives machines their base behaviour: the start and upgrade steps are empty and a tap does
 * nothing until a derived machine overrides them, while the unlock rule comes from
 * station_support.
 */
#include "kitchen/Maker.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/MakerManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationSupport.h"

PANQUETTE_REGISTER_COMPONENT(Maker);

void Maker::startMaker() {}

void Maker::upgradeItem() {}

void Maker::onTap(const engine::TapEvent&) {
  // Tap-started machines act on their own tap.
}

void Maker::DoActiveItems() { station_support::applyUnlockRule(*this, byDefaultUnlock, unlockParticles); }

// An override calls this first, as MakerManager does, so that the machine's own fields are visited
// too.
void Maker::visitFields(engine::FieldVisitor& v) {
  v("makerManager", makerManager);
  v("readyToServeItem", readyToServeItem);
  v("timer", timer);
  v("unlockParticles", unlockParticles);
  v("upgradeImage", upgradeImage);
  v("isWorking", isWorking);
  v("isClickable", isClickable);
  v("isLocked", isLocked);
  v("instantMaking", instantMaking);
  v("byDefaultUnlock", byDefaultUnlock);
  v("copiesToMake", copiesToMake);
  v("unlockNumber", unlockNumber);
  v("timeToMake", timeToMake);
}
