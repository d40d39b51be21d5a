/*
 * Exposes the holder's references to its level controller and holder manager to the field visitor,
 * after the fields of the base class.
 */
#include "stations/table1/Table1_ReadyToServeItemHolder.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1_ReadyToServeItemHolderManager.h"

PANQUETTE_REGISTER_COMPONENT(Table1_ReadyToServeItemHolder);

void Table1_ReadyToServeItemHolder::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItemHolder::visitFields(v);
  v("table", table);
  v("readyToServeItemHolderManager", readyToServeItemHolderManager);
}
