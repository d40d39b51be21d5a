#pragma once

#include "stations/table2/Table2_ReadyToServeItemHolder.h"

// Where a vegetable cup waits to be served.
class Table2_Vegi_CupHolder : public Table2_ReadyToServeItemHolder {
 public:
  void placeItemOnPosition(engine::GameObject* item) override;
  // In use once the maker's level reaches the holder's number.
  void upgradeHolders() override;
};
