/*
 * Registers the button and its changeGlassUpgradeImages method, and leaves the scene fields as
 * UpgradeItems defines them.
 */
#include "upgrades/table3/Table3_Glass_CoinsUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Glass_CoinsUpgrade);
PANQUETTE_REGISTER_METHOD(Table3_Glass_CoinsUpgrade, changeGlassUpgradeImages);

void Table3_Glass_CoinsUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
