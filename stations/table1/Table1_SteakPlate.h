#pragma once

#include "stations/table1/Table1_Plate.h"

// The steak plate: steak, lettuce (slot 1), brown sauce (slot 2); the lettuce is drawn under the rest.
class Table1_SteakPlate : public Table1_Plate {
 public:
  void onTap(const engine::TapEvent& event) override;
  // Shown and unlocked once the steak plate count reaches its number.
  void upgradeItems() override;
  void scalePlate(engine::GameObject* item) override;
  engine::Routine serveAutoPowerUpWait() { return waitAndServe(); }
};
