/*
 * Registers the button and its changeCakeUpgradeImages method, and exposes to scenes just the
 * fields inherited from UpgradeItems.
 */
#include "upgrades/table1/Table1_Cake_CoinsUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Cake_CoinsUpgrade);
PANQUETTE_REGISTER_METHOD(Table1_Cake_CoinsUpgrade, changeCakeUpgradeImages);

void Table1_Cake_CoinsUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
