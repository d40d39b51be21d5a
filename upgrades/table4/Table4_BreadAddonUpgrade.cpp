/*
 * Registers the button and visits the UpgradeItems fields before its single order-image set.
 */
#include "upgrades/table4/Table4_BreadAddonUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_BreadAddonUpgrade);

void Table4_BreadAddonUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
