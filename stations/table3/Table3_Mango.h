#pragma once

#include "stations/table3/Table3_IceCreamAdon.h"

// Mango, an ice-cream topping.
class Table3_Mango : public Table3_IceCreamAdon {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
