/*
 * Supplies the steak plate's own keys and ids to the shared plate steps, and puts the lettuce in
 * its drawing place before the base class scales the plate.
 */
#include "stations/table1/Table1_SteakPlate.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/table1/Table1_Salad_Lettuce.h"

PANQUETTE_REGISTER_COMPONENT(Table1_SteakPlate);

void Table1_SteakPlate::onTap(const engine::TapEvent&) {
  servePlateTap(GameConstants::table1SteakPlateToturial);
}

void Table1_SteakPlate::upgradeItems() {
  shelf_steps::switchOnPlate(*this, GameConstants::unlockTable1SteakPlates, GameConstants::table1SteakPlate);
}

void Table1_SteakPlate::scalePlate(engine::GameObject* item) {
  // The reordering comes before the base call, so scalePlate already works on the new order.
  shelf_steps::moveKindToFront<Table1_Salad_Lettuce>(parentOfItems.get());
  Table1_Plate::scalePlate(item);
}
