/*
 * Registers the ice cream maker button and exposes its partner, machine pictures and order set 0.
 */
#include "upgrades/table3/Table3_Ice_Cream_MakerUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Ice_Cream_MakerUpgrade);

void Table3_Ice_Cream_MakerUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("iceCreamCoinsUpgrade", partner);
  v("upgradeIceCream", currentMachine);
  // The saved name says glass, yet the list fills this button's machineImages; scenes depend on
  // that spelling.
  v("upgradedGlassImages", machineImages);
  v("upgradeOrderImages", orderImages[0]);
}
