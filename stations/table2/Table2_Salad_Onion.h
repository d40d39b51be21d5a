#pragma once

#include "stations/table2/Table2_AdOns.h"

// Onion, slot 2 of an octopus plate; its level counts from 1.
class Table2_Salad_Onion : public Table2_AdOns {
 public:
  void upgradeItems() override;
};
