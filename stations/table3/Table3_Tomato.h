#pragma once

#include "stations/table3/Table3_CookingItem.h"

// Tomato, the add-on of the tomato soup.
class Table3_Tomato : public Table3_CookingItem {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
