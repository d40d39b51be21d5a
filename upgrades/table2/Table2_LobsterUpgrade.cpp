/*
 * Registers the lobster button and adds order set 0 to the fields scenes can fill.
 */
#include "upgrades/table2/Table2_LobsterUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_LobsterUpgrade);

void Table2_LobsterUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
