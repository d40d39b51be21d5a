/*
 * Registers the steak button and exposes one order picture list besides the inherited fields.
 */
#include "upgrades/table1/Table1_SteakUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_SteakUpgrade);

void Table1_SteakUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
