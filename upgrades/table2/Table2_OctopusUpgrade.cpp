/*
 * Registers the octopus button and visits the inherited fields first, then order set 0.
 */
#include "upgrades/table2/Table2_OctopusUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_OctopusUpgrade);

void Table2_OctopusUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
