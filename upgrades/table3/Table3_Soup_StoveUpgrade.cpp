/*
 * Registers the stove button; its visit hands the visitor straight to UpgradeItems.
 */
#include "upgrades/table3/Table3_Soup_StoveUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Soup_StoveUpgrade);

void Table3_Soup_StoveUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
