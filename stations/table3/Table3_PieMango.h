#pragma once

#include "stations/table3/Table3_PieAdon.h"

// Mango, slot 2 of a pie.
class Table3_PieMango : public Table3_PieAdon {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
