#pragma once

#include "stations/table2/Table2_Plate.h"

// The lobster plate: lobster, pasta (slot 1), white sauce (slot 2).
class Table2_LobsterPlate : public Table2_Plate {
 public:
  // Only a plate holding its lobster acts on a tap; it closes the plate hint once that step played.
  void onTap(const engine::TapEvent& event) override;
  void upgradeItems() override;
  // The pasta is drawn underneath the lobster and sauce.
  void scalePlate(engine::GameObject* item) override;
  // One second, then the plate goes to the customers as a tap would send it. Nothing starts it.
  engine::Routine serveAutoPowerUpWait();
};
