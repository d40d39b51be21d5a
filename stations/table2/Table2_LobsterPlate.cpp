/*
 * Binds the shared plate steps to the lobster plate's hint, unlock and id keys, and keeps its
 * layers in order.
 */
#include "stations/table2/Table2_LobsterPlate.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/table2/Table2_Pasta.h"

PANQUETTE_REGISTER_COMPONENT(Table2_LobsterPlate);

void Table2_LobsterPlate::onTap(const engine::TapEvent&) {
  concreteTap(GameConstants::table2LobsterPlateToturial);
}

void Table2_LobsterPlate::upgradeItems() {
  switchOn(GameConstants::unlockTable2LobsterPlates, GameConstants::table2LobsterPlate);
}

void Table2_LobsterPlate::scalePlate(engine::GameObject* item) {
  // Front means the start of the draw order, which puts the pasta underneath the rest.
  shelf_steps::moveKindToFront<Table2_Pasta>(parentOfItems.get());
  Table2_Plate::scalePlate(item);
}

engine::Routine Table2_LobsterPlate::serveAutoPowerUpWait() { return serveAfterASecond(); }
