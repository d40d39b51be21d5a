/*
 * Registers the vegi cup maker button and binds its serving-price partner, cup pictures and order
 * set 0 to scene names.
 */
#include "upgrades/table2/Table2_Vegi_Cup_MakerUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Vegi_Cup_MakerUpgrade);

void Table2_Vegi_Cup_MakerUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("vegiCupCoinsUpgrade", partner);
  v("upgradedCup", currentMachine);
  v("upgradedCupImages", machineImages);
  v("upgradeOrderImages", orderImages[0]);
}
