#include "kitchen/TappingItems.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(TappingItems);

void TappingItems::DoActiveItems() {
  // filled in with the station framework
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
