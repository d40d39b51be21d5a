/*
 * Registers the holder and lists its two references for the field visitor, after the base class
 * has listed its own fields.
 */
#include "stations/table4/Table4_ReadyToServeItemHolder.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/table4/Table4.h"
#include "stations/table4/Table4_ReadyToServeItemHolderManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_ReadyToServeItemHolder);

void Table4_ReadyToServeItemHolder::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItemHolder::visitFields(v);
  v("table", table);
  v("readyToServeItemHolderManager", readyToServeItemHolderManager);
}
