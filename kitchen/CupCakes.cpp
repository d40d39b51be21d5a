#include "kitchen/CupCakes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(CupCakes);

void CupCakes::onTap(const engine::TapEvent&) {
  // filled in with the level flow
}

void CupCakes::DoActiveItems() {
  // filled in with the level flow
}

void CupCakes::visitFields(engine::FieldVisitor& v) {
  TappingItems::visitFields(v);
  v("gameManager", gameManager);
  v("parent", parent);
  v("dialogue", dialogue);
  v("waitingCustomerNumber", waitingCustomerNumber);
  v("cupcakeText", cupcakeText);
}
