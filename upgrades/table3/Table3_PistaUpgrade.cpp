/*
 * Registers the button and its loadImages method, and visits three order-image sets after the base
 * fields.
 */
#include "upgrades/table3/Table3_PistaUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_PistaUpgrade);
PANQUETTE_REGISTER_METHOD(Table3_PistaUpgrade, loadImages);

void Table3_PistaUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  // The number in the name is the slot; the unnumbered name is slot 0.
  v("upgrade2OrderImages", orderImages[2]);
  v("upgrade1OrderImages", orderImages[1]);
  v("upgradeOrderImages", orderImages[0]);
}
