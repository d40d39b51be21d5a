#pragma once

#include "stations/table3/Table3_PieAdon.h"

// Cream, slot 1 of a pie; it looks as the pie it lies on, so its picture follows the pie oven.
class Table3_Cream : public Table3_PieAdon {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
