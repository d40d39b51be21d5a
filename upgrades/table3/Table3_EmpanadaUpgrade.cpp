/*
 * Registers the empanada button and adds its order picture list to the inherited fields.
 */
#include "upgrades/table3/Table3_EmpanadaUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_EmpanadaUpgrade);

void Table3_EmpanadaUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  v("upgradeOrderImages", orderImages[0]);
}
