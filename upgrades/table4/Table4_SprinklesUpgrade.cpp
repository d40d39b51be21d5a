/*
 * Registers the button and adds one order-image set, slot 0, to the fields UpgradeItems visits.
 */
#include "upgrades/table4/Table4_SprinklesUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_SprinklesUpgrade);

void Table4_SprinklesUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
