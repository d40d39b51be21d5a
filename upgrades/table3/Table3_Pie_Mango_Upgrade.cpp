/*
 * Registers the button and shows the visitor the base fields, then one order-image set, slot 0.
 */
#include "upgrades/table3/Table3_Pie_Mango_Upgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Pie_Mango_Upgrade);

void Table3_Pie_Mango_Upgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
