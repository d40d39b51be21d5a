/*
 * Registers the lobster stove button, which visits the UpgradeItems fields and no order pictures.
 */
#include "upgrades/table2/Table2_Lobster_StoveUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Lobster_StoveUpgrade);

void Table2_Lobster_StoveUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
