/*
 * Registers the green sauce button and visits order set 0 after the fields of UpgradeItems.
 */
#include "upgrades/table3/Table3_GreenSauceUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_GreenSauceUpgrade);

void Table3_GreenSauceUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
