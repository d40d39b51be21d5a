#pragma once

#include "stations/table3/Table3_PieAdon.h"

// Strawberry, slot 3 of a pie.
class Table3_PieStrawberry : public Table3_PieAdon {
 public:
  void upgradeItems() override;
  void setPrice() override;
};
