#pragma once

#include "stations/table4/Table4_Adons.h"

// The yellow jam (slot 5).
class Table4_YellowJam : public Table4_Adons {
 public:
  void upgradeItems() override;
};
