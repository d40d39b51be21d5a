/*
 * Registers the red sauce button and exposes order set 0 after the fields of UpgradeItems.
 */
#include "upgrades/table1/Table1_Sauce_RedUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Sauce_RedUpgrade);

void Table1_Sauce_RedUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
