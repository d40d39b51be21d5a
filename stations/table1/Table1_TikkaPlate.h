#pragma once

#include "stations/table1/Table1_Plate.h"

// The tikka plate: tikka, tomato salad (slot 1), red sauce (slot 2); the salad is drawn under the rest.
class Table1_TikkaPlate : public Table1_Plate {
 public:
  void onTap(const engine::TapEvent& event) override;
  // Shown and unlocked once the tikka plate count reaches its number.
  void upgradeItems() override;
  void scalePlate(engine::GameObject* item) override;
  engine::Routine serveAutoPowerUpWait() { return waitAndServe(); }
};
