#pragma once

#include "stations/table3/Table3_Plate.h"

// The soup bowl. Its dish is the bowl and the soup's add-on: the soup's own id is not listed, its
// price is.
class Table3_SoupPlate : public Table3_Plate {
 public:
  void onTap(const engine::TapEvent& event) override;
  // Opens at its count, once the player has completed level 52.
  void upgradeItems() override;
  void scalePlate(engine::GameObject* item) override;
};
