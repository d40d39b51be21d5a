/*
 * Registers the cake maker button and binds its partner, machine pictures and single order set to
 * saved scene names.
 */
#include "upgrades/table1/Table1_Cake_MakerUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Cake_MakerUpgrade);

void Table1_Cake_MakerUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("cakeCoinsUpgrade", partner);
  // The saved name says glass, but it fills this button's currentMachine; renaming it would lose
  // the link in saved scenes.
  v("upgradedGlass", currentMachine);
  v("upgradedCakeImages", machineImages);
  v("upgradeOrderImages", orderImages[0]);
}
