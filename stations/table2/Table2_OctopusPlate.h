#pragma once

#include "stations/table2/Table2_Plate.h"

// The octopus plate: octopus, cucumber slice from the tray (slot 1), onion (slot 2).
class Table2_OctopusPlate : public Table2_Plate {
 public:
  // Only a plate holding its octopus acts on a tap; it closes the plate hint once that step played.
  void onTap(const engine::TapEvent& event) override;
  void upgradeItems() override;
  // The cucumber slice is drawn underneath the octopus and onion.
  void scalePlate(engine::GameObject* item) override;
  // A slice from the tray: it takes no taps and shows its in-plate picture.
  void adAdOn1(engine::GameObject* item) override;
  // One second, then the plate goes to the customers as a tap would send it. Nothing starts it.
  engine::Routine serveAutoPowerUpWait();
};
