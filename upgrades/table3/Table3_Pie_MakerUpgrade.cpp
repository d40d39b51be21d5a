/*
 * Registers the pie maker button and exposes its partner, machine pictures and order set 0.
 */
#include "upgrades/table3/Table3_Pie_MakerUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Pie_MakerUpgrade);

void Table3_Pie_MakerUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  // This saved name has an underscore before the 3, unlike the chicken steamer's; keep it so
  // scenes still find the partner.
  v("table_3_PieCoinsUpgrade", partner);
  v("upgradedPie", currentMachine);
  v("upgradedPieImages", machineImages);
  v("upgradeOrderImages", orderImages[0]);
}
