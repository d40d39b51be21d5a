#pragma once

#include "stations/table4/Table4_Adons.h"

// The bread, the base of every topped egg (slot 2).
class Table4_BreadAddon : public Table4_Adons {
 public:
  void upgradeItems() override;
};
