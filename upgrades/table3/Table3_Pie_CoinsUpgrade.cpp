/*
 * Registers the pie button and its picture method, and exposes just the inherited fields.
 */
#include "upgrades/table3/Table3_Pie_CoinsUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Pie_CoinsUpgrade);
// The method is registered under a cup name although the button is for pies, so callers by name
// must use that spelling.
PANQUETTE_REGISTER_METHOD(Table3_Pie_CoinsUpgrade, changeCupUpgradeImages);

void Table3_Pie_CoinsUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
