#pragma once

#include "stations/table3/Table3_Plate.h"

// The empanada plate: empanada, green sauce (slot 1), red sauce (slot 2).
class Table3_EmpanadaPlate : public Table3_Plate {
 public:
  void onTap(const engine::TapEvent& event) override;
  void upgradeItems() override;
  // The empanada is drawn over its sauces.
  void scalePlate(engine::GameObject* item) override;
};
