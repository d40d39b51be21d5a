#pragma once

#include "stations/table4/Table4_Adons.h"

// The sprinkles, called blueberries in the kitchen (slot 1).
class Table4_BlueBerries : public Table4_Adons {
 public:
  void upgradeItems() override;
};
