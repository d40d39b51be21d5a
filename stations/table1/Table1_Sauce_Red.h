#pragma once

#include "stations/table1/Table1_AdOns.h"

// Red sauce, slot 2 of a tikka plate; shown once unlocked.
class Table1_Sauce_Red : public Table1_AdOns {
 public:
  void upgradeItems() override;
};
