/*
 * Adds the empanadas list to the fields the base plate manager visits.
 */
#include "stations/table3/Table3_PlateManager.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_PlateManager);

void Table3_PlateManager::visitFields(engine::FieldVisitor& v) {
  PlateManager::visitFields(v);
  v("empanadas", empanadas);
}
