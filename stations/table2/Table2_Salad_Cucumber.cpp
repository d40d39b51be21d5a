#include "stations/table2/Table2_Salad_Cucumber.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Salad_Cucumber);

void Table2_Salad_Cucumber::doFreePLate() {
  // filled in with the restaurant stations
}
