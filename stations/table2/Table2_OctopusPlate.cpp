/*
 * Binds the shared plate steps to the octopus plate's keys, and prepares a cucumber slice before
 * the base class adds it to the dish.
 */
#include "stations/table2/Table2_OctopusPlate.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/Item.h"
#include "kitchen/StationSupport.h"
#include "stations/ShelfSteps.h"
#include "stations/table2/Table2_Salad_Cucumber.h"

PANQUETTE_REGISTER_COMPONENT(Table2_OctopusPlate);

void Table2_OctopusPlate::onTap(const engine::TapEvent&) {
  concreteTap(GameConstants::table2OctopusPlateToturial);
}

void Table2_OctopusPlate::upgradeItems() {
  switchOn(GameConstants::unlockTable2OctopusPlates, GameConstants::table2OcopusPlate);
}

void Table2_OctopusPlate::scalePlate(engine::GameObject* item) {
  // Moved to the start of the draw order, the slice lies beneath the octopus and onion.
  shelf_steps::moveKindToFront<Table2_Salad_Cucumber>(parentOfItems.get());
  Table2_Plate::scalePlate(item);
}

void Table2_OctopusPlate::adAdOn1(engine::GameObject* item) {
  if (station_support::isGone(item, "Table2_OctopusPlate::adAdOn1")) return;
  if (auto* image = item->getComponent<engine::Image>()) {
    image->setRaycastTarget(false);
    // A slice without an in-plate picture keeps the one it wore on the tray.
    if (auto* slice = item->getComponent<Item>(); slice && !slice->itemInPlateImage.empty()) {
      image->setSprite(slice->itemInPlateImage);
    }
    // The in-plate picture may differ in size from the tray one, so the size is taken again after
    // the change.
    image->setNativeSize();
  }
  Table2_Plate::adAdOn1(item);
}

engine::Routine Table2_OctopusPlate::serveAutoPowerUpWait() { return serveAfterASecond(); }
