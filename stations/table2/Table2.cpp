/*
 * Runs the restaurant-2 level pass and passes calls between the glasses' round and the jug. After
 * the jug and the stations have been upgraded, it compares each shelf cucumber with its tray and
 * opens whichever of the two is still hidden. Calls to the jug do nothing when no jug is linked.
 */
#include "stations/table2/Table2.h"

#include "data/GameConstants.h"
#include "data/GamePreferences.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "kitchen/ItemManager.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "stations/table2/Table2_Cucumber_Plate.h"
#include "stations/table2/Table2_Jug.h"
#include "stations/table2/Table2_Salad_Cucumber.h"

PANQUETTE_REGISTER_COMPONENT(Table2);

void Table2::UpgradeAllItems() {
  if (Table2_Jug* jug = tableJug.get()) {
    jug->upgradeItem();
  } else {
    engine::logError("Table2: no jug; the glasses stay empty");
  }
  Table::UpgradeAllItems();
  // Must follow the base pass, because it compares the active states that the stations end up
  // with.
  unlockCucumberWithTray();
}

void Table2::unlockCucumberWithTray() {
  if (!itemManager) return;
  engine::PreferenceStore& prefs = GamePreferences::of(world());
  for (const auto& entry : itemManager->items) {
    auto* cucumber = dynamic_cast<Table2_Salad_Cucumber*>(entry.get());
    // Slices already lying on a tray carry isInPlate and are skipped; the shelf cucumber decides.
    if (!cucumber || cucumber->isInPlate) continue;
    Table2_Cucumber_Plate* tray = cucumber->cucumberPlate.get();
    if (!tray) continue;
    const bool cucumberOpen = cucumber->gameObject().activeSelf();
    const bool trayOpen = tray->gameObject().activeSelf();
    if (cucumberOpen == trayOpen) continue;
    engine::logDebug("Table2: ", cucumberOpen ? "the tray" : "the cucumber", " opens with its partner");
    // Both marks are stored before DoActiveItems runs, since the tray decides from its stored mark
    // whether to show. With the cucumber open and the tray hidden, both marks become 1 and the
    // tray is then asked to show itself.
    prefs.setInt(GameConstants::unlockItemKey(cucumber->gameObject().name()), 1);
    prefs.setInt(GameConstants::unlockItemKey(tray->gameObject().name()), 1);
    if (cucumberOpen) {
      tray->DoActiveItems();
    } else {
      cucumber->DoActiveItems();
    }
  }
}

void Table2::glassFilled() {
  if (ReadyToServeItemHolderManager* manager = readyToServeItemHolderManager.get()) {
    manager->glassFilled();
  } else {
    engine::logError("Table2: no holder manager for the jug's round");
  }
}

void Table2::fillGlass(Table2_Juice* glass) {
  if (Table2_Jug* jug = tableJug.get()) jug->jugFillGlass(glass);
}

void Table2::placeJugOnOrignalPlace() {
  if (Table2_Jug* jug = tableJug.get()) jug->placeJugOnOriginalPlace();
}

void Table2::visitFields(engine::FieldVisitor& v) {
  Table::visitFields(v);
  v("tableJug", tableJug);
}
