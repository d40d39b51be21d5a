#pragma once

#include "stations/table3/Table3_CookingItem.h"

// The soup mixture, cooked on a soup stove before its add-on goes in.
class Table3_Soup : public Table3_CookingItem {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
