/*
 * Registers the plates button; its visit forwards to UpgradeItems and adds no field.
 */
#include "upgrades/table3/Table3_Soup_PlatesUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Soup_PlatesUpgrade);

void Table3_Soup_PlatesUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
