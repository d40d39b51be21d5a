/*
 * Registers the cup button and makes changeGlassUpgradeImages callable by name; only base fields
 * are visited.
 */
#include "upgrades/table4/Table4_Cup_Upgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Cup_Upgrade);
PANQUETTE_REGISTER_METHOD(Table4_Cup_Upgrade, changeGlassUpgradeImages);

void Table4_Cup_Upgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
