#include "stations/table2/Table2_Plate.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_PlateManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Plate);

void Table2_Plate::onTap(const engine::TapEvent&) { shelf_steps::plateTap(*this, plateManager.get()); }

void Table2_Plate::autoServePowerUpisActive() {}

void Table2_Plate::findId() { shelf_steps::findPlateDish(*this, 1); }

void Table2_Plate::increaseDoubleTapCounter() { shelf_steps::countUnmatchedTap(*this, plateManager.get()); }

void Table2_Plate::placeMainItemInPlate(engine::GameObject* item) {
  shelf_steps::layMainItem(*this, item, /*keepScale=*/false);
}

void Table2_Plate::concreteTap(const std::string& tutorialKey) {
  shelf_steps::serveFilledPlate(*this, plateManager.get(),
                                station_steps::preference(*this, tutorialKey) == 1);
}

void Table2_Plate::switchOn(const std::string& unlockKey, const std::string& plateId) {
  shelf_steps::switchOnPlate(*this, unlockKey, plateId);
}

engine::Routine Table2_Plate::serveAfterASecond() {
  co_await engine::wait(1.0);
  if (Table2_PlateManager* manager = plateManager.get()) manager->clickedOnPlate(&gameObject());
}

void Table2_Plate::visitFields(engine::FieldVisitor& v) {
  Plate::visitFields(v);
  v("plateManager", plateManager);
}
