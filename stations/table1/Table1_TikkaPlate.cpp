/*
 * Supplies the tikka plate's own keys and ids to the shared plate steps, and puts the tomato salad
 * in its drawing place before the base class scales the plate.
 */
#include "stations/table1/Table1_TikkaPlate.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/table1/Table1_Salad_Tomato.h"

PANQUETTE_REGISTER_COMPONENT(Table1_TikkaPlate);

void Table1_TikkaPlate::onTap(const engine::TapEvent&) {
  servePlateTap(GameConstants::table1TikkaPlateToturial);
}

void Table1_TikkaPlate::upgradeItems() {
  shelf_steps::switchOnPlate(*this, GameConstants::unlockTable1TikkaPlates, GameConstants::table1TikkaPlate);
}

void Table1_TikkaPlate::scalePlate(engine::GameObject* item) {
  // Reordered first, so the base scalePlate already works on the new order.
  shelf_steps::moveKindToFront<Table1_Salad_Tomato>(parentOfItems.get());
  Table1_Plate::scalePlate(item);
}
