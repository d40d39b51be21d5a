#pragma once

#include "stations/table3/Table3_IceCreamAdon.h"

// Pistachio, an ice-cream topping.
class Table3_Pista : public Table3_IceCreamAdon {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
