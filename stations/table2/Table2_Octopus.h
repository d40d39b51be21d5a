#pragma once

#include "stations/table2/Table2_CookingItem.h"

// The octopus, cooked on an octopus stove.
class Table2_Octopus : public Table2_CookingItem {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
