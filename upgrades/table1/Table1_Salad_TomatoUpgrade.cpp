/*
 * Registers the tomato button; its visitFields visits the inherited fields, then order set 0
 * alone.
 */
#include "upgrades/table1/Table1_Salad_TomatoUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Salad_TomatoUpgrade);

void Table1_Salad_TomatoUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
