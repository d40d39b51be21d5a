/*
 * Gives the shared plate code this restaurant's manager and serves a tapped plate; the flag is
 * true only for a preference of exactly 1, so an absent key counts as false.
 */
#include "stations/table1/Table1_Plate.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"
#include "stations/table1/Table1_PlateManager.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Plate);

PlateManager* Table1_Plate::manager() const { return plateManager.get(); }

void Table1_Plate::servePlateTap(const std::string& tutorialKey) {
  serveFilled(station_steps::preference(*this, tutorialKey) == 1);
}

void Table1_Plate::visitFields(engine::FieldVisitor& v) {
  Plate::visitFields(v);
  v("plateManager", plateManager);
}
