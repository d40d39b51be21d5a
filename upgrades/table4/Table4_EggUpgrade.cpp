/*
 * Registers the button and visits the base fields, then order-image slot 0.
 */
#include "upgrades/table4/Table4_EggUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_EggUpgrade);

void Table4_EggUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
