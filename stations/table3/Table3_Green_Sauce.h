#pragma once

#include "stations/table3/Table3_AdOns.h"

// Green sauce, slot 1 of an empanada plate.
class Table3_Green_Sauce : public Table3_AdOns {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
