/*
 * Registers the chicken steamer button and exposes its partner, machine pictures and order set 0.
 */
#include "upgrades/table3/Table3_Chicken_SteamerUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Chicken_SteamerUpgrade);

void Table3_Chicken_SteamerUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  // Saved scenes use this exact spelling, table3 prefix included, to link the serving-price
  // button.
  v("table3_Chicken_Upgrade", partner);
  v("upgradeChicken", currentMachine);
  v("upgradedChickenImages", machineImages);
  v("upgradeOrderImages", orderImages[0]);
}
