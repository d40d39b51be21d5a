#pragma once

#include "stations/table1/Table1_AdOns.h"

// Lettuce, slot 1 of a steak plate (laid as "TABLE1_CUCUMBER"); always on the shelf.
class Table1_Salad_Lettuce : public Table1_AdOns {
 public:
  void upgradeItems() override;
};
