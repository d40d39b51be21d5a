/*
 * Registers the button and its changeIceCreamUpgradeImages method; its visitFields forwards to
 * UpgradeItems without adding fields.
 */
#include "upgrades/table3/Table3_Ice_Cream_CoinsUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Ice_Cream_CoinsUpgrade);
PANQUETTE_REGISTER_METHOD(Table3_Ice_Cream_CoinsUpgrade, changeIceCreamUpgradeImages);

void Table3_Ice_Cream_CoinsUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
