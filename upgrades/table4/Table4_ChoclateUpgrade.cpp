/*
 * Registers the button and binds the name upgradeOrderImages to slot 0 of the inherited sets.
 */
#include "upgrades/table4/Table4_ChoclateUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_ChoclateUpgrade);

void Table4_ChoclateUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
