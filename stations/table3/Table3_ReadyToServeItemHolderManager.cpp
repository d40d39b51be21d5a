/*
 * Visits the generic holder manager's fields first, then adds the link to the restaurant's Table3
 * controller.
 */
#include "stations/table3/Table3_ReadyToServeItemHolderManager.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/table3/Table3.h"

PANQUETTE_REGISTER_COMPONENT(Table3_ReadyToServeItemHolderManager);

void Table3_ReadyToServeItemHolderManager::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItemHolderManager::visitFields(v);
  v("table", table);
}
