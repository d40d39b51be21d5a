/*
 * Sends an egg plate to the plate manager, on a tap or after a one-second wait, and switches the
 * plate on from its unlock key.
 */
#include "stations/table4/Table4_EggPlate.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4_PlateManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_EggPlate);

namespace support = station_steps;

void Table4_EggPlate::onTap(const engine::TapEvent&) {
  if (!isMainItemPlaced || !isClickable) return;
  // The hint closes before the plate goes out, and only when the stored tutorial value is exactly
  // 1.
  if (support::preference(*this, GameConstants::table4EggPlateToturial) == 1) support::closeHint();
  if (Table4_PlateManager* manager = plateManager.get()) manager->clickedOnPlate(&gameObject());
}

void Table4_EggPlate::upgradeItems() {
  shelf_steps::switchOnPlate(*this, GameConstants::unlockTable4EggPlates, GameConstants::table4EggPlate);
}

engine::Routine Table4_EggPlate::serveAutoPowerUpWait() {
  co_await engine::wait(1.0);
  if (Table4_PlateManager* manager = plateManager.get()) manager->clickedOnPlate(&gameObject());
}
