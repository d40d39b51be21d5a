#pragma once

#include "stations/table4/Table4_Plate.h"

// The egg plate: shown once the plate upgrades reach its number; takes an egg and five toppings.
class Table4_EggPlate : public Table4_Plate {
 public:
  // Only a plate holding its egg acts on a tap; it closes the plate hint once that step is played.
  void onTap(const engine::TapEvent& event) override;
  void upgradeItems() override;
  // One second, then the plate goes to the customers as a tap would send it. Nothing starts it.
  engine::Routine serveAutoPowerUpWait();
};
