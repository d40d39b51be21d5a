/*
 * Registers the lettuce button and adds one order picture list, set 0, to the inherited fields.
 */
#include "upgrades/table1/Table1_Salad_LettuceUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Salad_LettuceUpgrade);

void Table1_Salad_LettuceUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
