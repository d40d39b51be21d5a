#pragma once

#include "stations/table4/Table4_ReadyToServeItemHolder.h"

// Where a cup of coffee waits to be served; in use from its machine level on.
class Tabl4_CoffeeHolder : public Table4_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(engine::GameObject* item) override;
  void upgradeHolders() override;
};
