/*
 * Visits the base holder's fields first, then adds the link to the holder manager under its own
 * name.
 */
#include "stations/table3/Table3_ReadyToServeItemHolder.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/ReadyToServeItemHolderManager.h"

PANQUETTE_REGISTER_COMPONENT(Table3_ReadyToServeItemHolder);

void Table3_ReadyToServeItemHolder::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItemHolder::visitFields(v);
  v("readyToServeItemHolderManager", readyToServeItemHolderManager);
}
