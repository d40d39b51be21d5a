#pragma once

#include "stations/table2/Table2_AdOns.h"

// White sauce, slot 2 of a lobster plate.
class Table2_Sauce_White : public Table2_AdOns {
 public:
  void upgradeItems() override;
};
