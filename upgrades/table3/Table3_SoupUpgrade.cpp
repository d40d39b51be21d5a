/*
 * Registers the soup button, whose field visit covers just the UpgradeItems fields.
 */
#include "upgrades/table3/Table3_SoupUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_SoupUpgrade);

void Table3_SoupUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
