/*
 * Registers the onion button and its loadOrders method, and exposes three order picture sets.
 */
#include "upgrades/table2/Table2_Salad_Onion_Upgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Salad_Onion_Upgrade);
PANQUETTE_REGISTER_METHOD(Table2_Salad_Onion_Upgrade, loadOrders);

void Table2_Salad_Onion_Upgrade::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  // The digit in each saved name equals the set index; under ByMainCount, a count of 2 reads set 2
  // and a count of 3 falls back to set 0.
  v("upgradeOrder0Images", orderImages[0]);
  v("upgradeOrder1Images", orderImages[1]);
  v("upgradeOrder2Images", orderImages[2]);
}
