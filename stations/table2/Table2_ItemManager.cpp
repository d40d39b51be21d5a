/*
 * Passes cucumber slices on to the level controller, one method for each road. The two differ when
 * no controller is linked: a slice bound for the tray is destroyed, while one bound for a plate
 * stays where it is.
 */
#include "stations/table2/Table2_ItemManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(Table2_ItemManager);

void Table2_ItemManager::placeCucumberInCucumberPlate(engine::GameObject* cloneObject) {
  if (Table* level = table.get()) {
    level->placeCucumberInCucumberPlate(cloneObject);
    return;
  }
  engine::logError("Item manager ", gameObject().name(), ": no level controller; the slice is thrown away");
  // The null check matters here, because this branch is reached without the slice having been
  // looked at.
  if (cloneObject) cloneObject->destroy();
}

void Table2_ItemManager::placeCucumberInPlate(engine::GameObject* cloneObject) {
  if (Table* level = table.get()) {
    level->placeCucumberInPlate(cloneObject);
  } else {
    engine::logError("Item manager ", gameObject().name(), ": no level controller; the slice stays");
  }
}
