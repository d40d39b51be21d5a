/*
 * Registers the plates button; its visit shows the UpgradeItems fields and nothing more.
 */
#include "upgrades/table4/Table4_Egg_PlatesUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Egg_PlatesUpgrade);

void Table4_Egg_PlatesUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
