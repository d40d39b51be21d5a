/*
 * Registers the button; its visit runs the UpgradeItems part first, then exposes order-image slot
 * 0.
 */
#include "upgrades/table4/Table4_StrawberryUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_StrawberryUpgrade);

void Table4_StrawberryUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
