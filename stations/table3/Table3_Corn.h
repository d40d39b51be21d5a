#pragma once

#include "stations/table3/Table3_CookingItem.h"

// Corn, the add-on of the corn soup.
class Table3_Corn : public Table3_CookingItem {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
