/*
 * Registers the component and exposes slot 0 of the inherited order images after the base fields.
 */
#include "upgrades/table3/Table3_Red_SauceUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Red_SauceUpgrade);

void Table3_Red_SauceUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
