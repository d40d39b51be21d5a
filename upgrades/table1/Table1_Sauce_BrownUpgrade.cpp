/*
 * Registers the brown sauce button and binds its single order picture list to set 0.
 */
#include "upgrades/table1/Table1_Sauce_BrownUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Sauce_BrownUpgrade);

void Table1_Sauce_BrownUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
