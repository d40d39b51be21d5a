/*
 * Registers the tikka button and binds the scene's upgradeOrderImages list to order set 0.
 */
#include "upgrades/table1/Table1_TikkaUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_TikkaUpgrade);

void Table1_TikkaUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
