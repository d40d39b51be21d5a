/*
 * Registers the jug button and exposes its partner, current machine picture, pictures per level
 * and order set 0.
 */
#include "upgrades/table2/Table2_JugUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_JugUpgrade);

void Table2_JugUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("glassCoinsUpgrade", partner);
  v("upgradedGlass", currentMachine);
  v("upgradedGlassImages", machineImages);
  v("upgradeOrderImages", orderImages[0]);
}
