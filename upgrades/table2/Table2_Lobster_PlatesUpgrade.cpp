/*
 * Registers the lobster plates button; its scene fields are exactly those of UpgradeItems.
 */
#include "upgrades/table2/Table2_Lobster_PlatesUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Lobster_PlatesUpgrade);

void Table2_Lobster_PlatesUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
