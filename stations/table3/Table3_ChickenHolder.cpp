#include "stations/table3/Table3_ChickenHolder.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_ChickenHolder);

void Table3_ChickenHolder::placeItemOnPosition(engine::GameObject*, int) {
  // filled in with the restaurant stations
}

bool Table3_ChickenHolder::isAnyPositionFree() {
  // filled in with the restaurant stations
  return false;
}

int Table3_ChickenHolder::getFreePosition() {
  // filled in with the restaurant stations
  return -1;
}
