/*
 * Gives shelf objects their shared unlock display and their named fields, while a tap on the base
 * class has no effect and is left for a concrete ingredient to override.
 */
#include "kitchen/TappingItems.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"

PANQUETTE_REGISTER_COMPONENT(TappingItems);

void TappingItems::DoActiveItems() {
  station_support::applyUnlockRule(*this, byDefaultUnlock, unlockParticles);
}

void TappingItems::onTap(const engine::TapEvent&) {
  // A shelf object does nothing by itself; the concrete ingredient acts.
}

void TappingItems::visitFields(engine::FieldVisitor& v) {
  v("priceOfItem", priceOfItem);
  v("nameOfItem", nameOfItem);
  v("isClickable", isClickable);
  v("byDefaultUnlock", byDefaultUnlock);
  v("unlockParticles", unlockParticles);
}
