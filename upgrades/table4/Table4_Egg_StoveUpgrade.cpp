/*
 * Registers the stove button and forwards its field visit unchanged to UpgradeItems.
 */
#include "upgrades/table4/Table4_Egg_StoveUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Egg_StoveUpgrade);

void Table4_Egg_StoveUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
