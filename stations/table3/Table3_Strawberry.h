/*
 * Declares the strawberry's own upgrade and price steps over the shared topping.
 */
#pragma once

#include "stations/table3/Table3_IceCreamAdon.h"

// Strawberry, an ice-cream topping.
class Table3_Strawberry : public Table3_IceCreamAdon {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
