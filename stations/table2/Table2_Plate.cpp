/*
 * Connects the restaurant 2 plates to the shared plate code, passing on their manager, tutorial
 * key and unlock key.
 */
#include "stations/table2/Table2_Plate.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_PlateManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Plate);

PlateManager* Table2_Plate::manager() const { return plateManager.get(); }

void Table2_Plate::concreteTap(const std::string& tutorialKey) {
  // Only a stored value of 1 passes true, which lets the tap close the plate hint.
  serveFilled(station_steps::preference(*this, tutorialKey) == 1);
}

void Table2_Plate::switchOn(const std::string& unlockKey, const std::string& plateId) {
  shelf_steps::switchOnPlate(*this, unlockKey, plateId);
}

void Table2_Plate::visitFields(engine::FieldVisitor& v) {
  Plate::visitFields(v);
  v("plateManager", plateManager);
}
