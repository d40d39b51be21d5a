/*
 * Declares a topping that changes only how Table4_Adons upgrades it.
 */
#pragma once

#include "stations/table4/Table4_Adons.h"

// The strawberry (slot 3).
class Table4_Strawberry : public Table4_Adons {
 public:
  void upgradeItems() override;
};
