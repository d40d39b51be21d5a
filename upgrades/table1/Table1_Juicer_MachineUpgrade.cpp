/*
 * Registers the juicer button and exposes, after the UpgradeItems fields, its serving-price
 * partner, machine pictures and one order set.
 */
#include "upgrades/table1/Table1_Juicer_MachineUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Juicer_MachineUpgrade);

void Table1_Juicer_MachineUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("glassCoinsUpgrade", partner);
  v("upgradedGlass", currentMachine);
  v("upgradedGlassImages", machineImages);
  v("upgradeOrderImages", orderImages[0]);
}
