#pragma once

#include "stations/table2/Table2_CookingItem.h"

// The lobster, cooked on a lobster stove.
class Table2_Lobster : public Table2_CookingItem {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
