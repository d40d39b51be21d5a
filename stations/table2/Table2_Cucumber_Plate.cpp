#include "stations/table2/Table2_Cucumber_Plate.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Cucumber_Plate);

void Table2_Cucumber_Plate::placeCucumberInPlate(engine::GameObject*, int) {
  // filled in with the restaurant stations
}
