/*
 * Registers the white sauce button and its loadOrders method, and exposes three order picture
 * sets.
 */
#include "upgrades/table2/Table2_Sauce_WhiteUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Sauce_WhiteUpgrade);
PANQUETTE_REGISTER_METHOD(Table2_Sauce_WhiteUpgrade, loadOrders);

void Table2_Sauce_WhiteUpgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  // Keep name and index paired: under ByMainCount a count of 1 reads set 1, while 0 reads set 0.
  v("upgradeOrder0Images", orderImages[0]);
  v("upgradeOrder1Images", orderImages[1]);
  v("upgradeOrder2Images", orderImages[2]);
}
