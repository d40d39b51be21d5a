/*
 * Registers the octopus stove button, whose visitFields only forwards the visitor to UpgradeItems.
 */
#include "upgrades/table2/Table2_Octopus_StoveUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Octopus_StoveUpgrade);

void Table2_Octopus_StoveUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
