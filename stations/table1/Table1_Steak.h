#pragma once

#include "stations/table1/Table1_CookingItem.h"

// The steak, cooked on a steak stove.
class Table1_Steak : public Table1_CookingItem {
 public:
  // Pictures, price and id of its upgrade level.
  void upgradeItems() override;
  void setPrice() override;
};
