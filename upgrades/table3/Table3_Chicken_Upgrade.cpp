/*
 * Registers the button and its changeChickenUpgradeImages method; visitFields adds nothing to the
 * fields of UpgradeItems.
 */
#include "upgrades/table3/Table3_Chicken_Upgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Chicken_Upgrade);
PANQUETTE_REGISTER_METHOD(Table3_Chicken_Upgrade, changeChickenUpgradeImages);

void Table3_Chicken_Upgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
