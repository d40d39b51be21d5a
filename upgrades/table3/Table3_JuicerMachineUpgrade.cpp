/*
 * Registers the juicer button and binds its glass serving-price partner, machine pictures and
 * order set 0 to saved scene names.
 */
#include "upgrades/table3/Table3_JuicerMachineUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_JuicerMachineUpgrade);

void Table3_JuicerMachineUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("glassCoinsUpgrade", partner);
  v("upgradedGlass", currentMachine);
  v("upgradedGlassImages", machineImages);
  v("upgradeOrderImages", orderImages[0]);
}
