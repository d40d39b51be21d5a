/*
 * Matches kitchen items to plates. Cooked items and add-ons that already lie on a plate are left
 * alone; otherwise the plates list is walked in order while the StationRoutes rows decide which
 * plate takes the item. The first match ends the search, so the order of the list is also the
 * priority. Taps and discarded dishes go to the Table instead, and upgrade, freeing and serving
 * requests are passed to each non-null plate.
 */
#include "kitchen/PlateManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/Plate.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(PlateManager);

// Looks at the listed plates first, then for a Plate component among the item's parents, which
// also finds a plate that is not in the list.
bool PlateManager::isOnAPlate(const engine::GameObject& item) const {
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (plate && plate->gameObject().isAncestorOf(item)) return true;
  }
  if (item.getComponentInParent<Plate>() != nullptr) return true;
  return false;
}

void PlateManager::clickedOnPlate(engine::GameObject* plate) {
  if (station_support::isGone(plate, "PlateManager::clickedOnPlate")) return;
  // A dish in flight must not be offered to the customers a second time. A plate without an
  // OrderServingScript passes this test.
  if (auto* dish = plate->getComponent<OrderServingScript>(); dish && dish->isInFlight()) {
    engine::logDebug("Plate ", plate->name(), " is already on its way; tap ignored");
    return;
  }
  if (Table* t = table.get()) {
    t->clickedOnItemForServing(plate);
  } else {
    engine::logError("PlateManager ", gameObject().name(), ": no level controller for clickedOnPlate");
  }
}

void PlateManager::upgradePlates() {
  for (const auto& plate : plates) {
    if (Plate* p = plate.get()) p->upgradeItems();
  }
}

void PlateManager::placeCookingItemInPlate(engine::GameObject* item) {
  if (station_support::isGone(item, "PlateManager::placeCookingItemInPlate")) return;
  engine::logDebug("name of the item is ::", item->name());
  if (isOnAPlate(*item)) {
    engine::logDebug("Item ", item->name(), " already lies on a plate; left where it is");
    return;
  }
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (!plate) continue;
    for (const StationRoutes::MainItemRow& row : StationRoutes::all().mainItems) {
      if (!row.plate(plate->gameObject()) || !row.item(*item)) continue;
      // The row fits but the plate cannot take the item, so the search leaves the rows and tries
      // the next plate. With two plates of the right kind and the first one filled, the item lands
      // on the second.
      if (plate->isMainItemPlaced || plate->isLocked || plate->isInFlight()) break;
      // The row's step is sent only once a plate is certain to take the item, so a failed search
      // sends nothing.
      StationRoutes::sendStep(row.steps, *this, table.get());
      plate->placeMainItemInPlate(item);
      return;
    }
  }
  // No plate free: the cooked item stays on its stove and can be tapped again.
}

// An empty base version: without an override the empanada is left untouched.
void PlateManager::placeEmpanadaInPlate(engine::GameObject*) {}

void PlateManager::adAdOn(engine::GameObject* item) {
  if (station_support::isGone(item, "PlateManager::adAdOn")) return;
  engine::logDebug("name of the item is::", item->name());
  if (isOnAPlate(*item)) {
    engine::logDebug("Add-on ", item->name(), " already lies on a plate; left where it is");
    return;
  }
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (!plate) continue;
    // The row that comes back both proves that this plate takes the add-on and tells layAdOn how
    // to lay it.
    if (const StationRoutes::AdOnRow* row = StationRoutes::adOnTakenBy(*plate, *item)) {
      StationRoutes::sendStep(row->steps, *this, table.get());
      StationRoutes::layAdOn(*plate, *row, *item);
      return;
    }
  }
  // Reached only when no plate took the add-on. Unlike a cooked item, it is not kept for another
  // tap.
  item->destroy();
}

void PlateManager::itemIsInBin(int number) {
  if (Table* t = table.get()) {
    t->setSideTargetStatus(number);
  } else {
    engine::logError("PlateManager ", gameObject().name(), ": no level controller for itemIsInBin");
  }
}

void PlateManager::doFreePlates() {
  for (const auto& plate : plates) {
    if (Plate* p = plate.get()) p->doFreePlates();
  }
}

void PlateManager::autoServePowerUpisActive() {
  for (const auto& plate : plates) {
    if (Plate* p = plate.get()) p->autoServePowerUpisActive();
  }
}

void PlateManager::serveReadyItems() {
  for (const auto& plate : plates) {
    if (Plate* p = plate.get()) p->serveReadyItems();
  }
}

void PlateManager::trashItem(engine::GameObject* item) {
  if (station_support::isGone(item, "PlateManager::trashItem")) return;
  if (Table* t = table.get()) {
    t->trashItem(item);
  } else {
    engine::logError("PlateManager ", gameObject().name(), ": no level controller for trashItem");
  }
}

void PlateManager::placeCucumberInCucumberPlate(engine::GameObject* cucumber) {
  if (station_support::isGone(cucumber, "PlateManager::placeCucumberInCucumberPlate")) return;
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (!plate) continue;
    for (const StationRoutes::TrayRow& row : StationRoutes::all().trays) {
      // The tray test runs first, so take is called only on a matching tray. When take returns
      // false the search goes on with the later rows and plates.
      if (row.tray(plate->gameObject()) && row.take(*plate, *cucumber)) return;
    }
  }
  cucumber->destroy();
}

void PlateManager::placeCucumberInPlate(engine::GameObject* item) {
  if (station_support::isGone(item, "PlateManager::placeCucumberInPlate")) return;
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (!plate) continue;
    // There is no isOnAPlate test here, unlike in adAdOn: slice trays are themselves entries of
    // plates, so a slice lying under its tray would be refused.
    if (const auto* row = StationRoutes::adOnTakenBy(*plate, *item, StationRoutes::AdOnSource::Tray)) {
      StationRoutes::sendStep(row->steps, *this, table.get());
      StationRoutes::layAdOn(*plate, *row, *item);
      return;
    }
  }
  // No plate takes it now (or it is no prepared add-on): it stays on its tray.
}

void PlateManager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("plates", plates);
}
