#pragma once

#include "stations/table3/Table3_CookingItem.h"

// The empanada, fried in the fryer.
class Table3_Empanada : public Table3_CookingItem {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
