/*
 * Hands a tap on an add-on to the shared shelf step, together with the item manager reference that
 * visitFields exposes.
 */
#include "stations/table1/Table1_AdOns.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/table1/Table1_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table1_AdOns);

void Table1_AdOns::onTap(const engine::TapEvent&) { shelf_steps::addOnTap(*this, itemManager.get()); }

void Table1_AdOns::visitFields(engine::FieldVisitor& v) {
  AdOns::visitFields(v);
  v("itemManager", itemManager);
}
