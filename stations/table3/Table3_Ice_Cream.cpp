#include "stations/table3/Table3_Ice_Cream.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Ice_Cream);

void Table3_Ice_Cream::addAdon(engine::GameObject*) {
  // filled in with the restaurant stations
}

void Table3_Ice_Cream::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("isAdOnAdded", isAdOnAdded);
}
