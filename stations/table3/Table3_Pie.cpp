#include "stations/table3/Table3_Pie.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Pie);

bool Table3_Pie::canAddAdOn1() {
  // filled in with the restaurant stations
  return false;
}

bool Table3_Pie::canAddAdOn2() {
  // filled in with the restaurant stations
  return false;
}

bool Table3_Pie::canAddAdOn3() {
  // filled in with the restaurant stations
  return false;
}

void Table3_Pie::adAdon1(engine::GameObject*) {
  // filled in with the restaurant stations
}

void Table3_Pie::adAdon2(engine::GameObject*) {
  // filled in with the restaurant stations
}

void Table3_Pie::adAdon3(engine::GameObject*) {
  // filled in with the restaurant stations
}
