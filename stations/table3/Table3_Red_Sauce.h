#pragma once

#include "stations/table3/Table3_AdOns.h"

// Red sauce, slot 2 of an empanada plate.
class Table3_Red_Sauce : public Table3_AdOns {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
