#pragma once

#include "stations/table4/Table4_CookingItem.h"

// The egg, fried on an egg stove.
class Table4_Egg : public Table4_CookingItem {
 public:
  // Pictures, price and id of the egg's upgrade level.
  void upgradeItems() override;
  void setPrice() override;
};
