#pragma once

#include "stations/table3/Table3_ReadyToServeItemHolder.h"

// Where a juice waits to be served.
class Table3_JuiceHolder : public Table3_ReadyToServeItemHolder {
 public:
  using ReadyToServeItemHolder::placeItemOnPosition;
  void placeItemOnPosition(engine::GameObject* item) override;
  void upgradeHolders() override;
};
