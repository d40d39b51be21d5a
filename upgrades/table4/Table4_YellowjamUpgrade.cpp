/*
 * Registers the button and lets the visitor reach order-image slot 0 besides the base fields.
 */
#include "upgrades/table4/Table4_YellowjamUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_YellowjamUpgrade);

void Table4_YellowjamUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
