/*
 * Registers the button and its changeGlassUpgradeImages method, while visitFields exposes just
 * what UpgradeItems already visits.
 */
#include "upgrades/table2/Table2_Glass_CoinsUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Glass_CoinsUpgrade);
PANQUETTE_REGISTER_METHOD(Table2_Glass_CoinsUpgrade, changeGlassUpgradeImages);

void Table2_Glass_CoinsUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
