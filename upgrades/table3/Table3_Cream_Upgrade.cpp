/*
 * Registers the cream button and exposes one order picture list, stored in set 0.
 */
#include "upgrades/table3/Table3_Cream_Upgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Cream_Upgrade);

void Table3_Cream_Upgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
