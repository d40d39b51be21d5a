/*
 * Declares the chocolate topping, whose own part is its upgrade.
 */
#pragma once

#include "stations/table4/Table4_Adons.h"

// The chocolate (slot 4).
class Table4_Choclate : public Table4_Adons {
 public:
  void upgradeItems() override;
};
