#pragma once

#include "stations/table3/Table3_ReadyToServeItemHolder.h"

// The steamer's holder, with one place per chicken of a batch.
class Table3_ChickenHolder : public Table3_ReadyToServeItemHolder {
 public:
  using ReadyToServeItemHolder::placeItemOnPosition;
  // Lays a chicken at place positionNumber.
  void placeItemOnPosition(engine::GameObject* item, int positionNumber);
  // True when a place is free for a chicken.
  bool isAnyPositionFree();
  // The first free place, -1 when none.
  int getFreePosition();
};
