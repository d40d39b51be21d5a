#pragma once

#include "stations/table1/Table1_CookingItem.h"

// The tikka, cooked on a tikka stove.
class Table1_Tikka : public Table1_CookingItem {
 public:
  // Pictures, price and id of its upgrade level.
  void upgradeItems() override;
  void setPrice() override;
};
