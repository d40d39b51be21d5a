#pragma once

#include "stations/table2/Table2_AdOns.h"

// Pasta (noodles), slot 1 of a lobster plate.
class Table2_Pasta : public Table2_AdOns {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
