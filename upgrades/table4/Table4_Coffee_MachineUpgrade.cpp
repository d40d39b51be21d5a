/*
 * Registers the button and visits its partner, current machine picture, machine images and order
 * images.
 */
#include "upgrades/table4/Table4_Coffee_MachineUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Coffee_MachineUpgrade);

void Table4_Coffee_MachineUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  // The visited names differ from the members they bind, so renaming a member leaves the name
  // unchanged.
  v("glassCoinsUpgrade", partner);
  v("upgradedGlass", currentMachine);
  v("upgradedGlassImages", machineImages);
  v("upgradeOrderImages", orderImages[0]);
}
