#pragma once

#include "stations/table1/Table1_AdOns.h"

// Tomato salad, slot 1 of a tikka plate; shown once unlocked.
class Table1_Salad_Tomato : public Table1_AdOns {
 public:
  void upgradeItems() override;
};
