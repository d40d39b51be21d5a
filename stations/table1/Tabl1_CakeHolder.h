#pragma once

#include "stations/table1/Table1_ReadyToServeItemHolder.h"

// Where a cake waits to be served; in use from its machine level on.
class Tabl1_CakeHolder : public Table1_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(engine::GameObject* item) override;
  void upgradeHolders() override;
};
