/*
 * Registers the button and its changeCupUpgradeImages method; scenes see no fields besides those
 * inherited from UpgradeItems.
 */
#include "upgrades/table2/Table2_Vegi_Cup_CoinsUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Vegi_Cup_CoinsUpgrade);
PANQUETTE_REGISTER_METHOD(Table2_Vegi_Cup_CoinsUpgrade, changeCupUpgradeImages);

void Table2_Vegi_Cup_CoinsUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
