#pragma once

#include "stations/table1/Table1_AdOns.h"

// Brown sauce, slot 2 of a steak plate; shown once unlocked.
class Table1_Sauce_Brown : public Table1_AdOns {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
