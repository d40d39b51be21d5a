#pragma once

#include "kitchen/ItemManager.h"

// The restaurant-2 item manager: ItemManager's routing, and the cucumber slices' two roads (onto
// the tray, and from the tray onto an octopus plate) through the level controller.
class Table2_ItemManager : public ItemManager {
 public:
  void placeCucumberInCucumberPlate(engine::GameObject* cloneObject);
  void placeCucumberInPlate(engine::GameObject* cloneObject);
};
