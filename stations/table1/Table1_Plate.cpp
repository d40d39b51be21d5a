#include "stations/table1/Table1_Plate.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"
#include "stations/table1/Table1_PlateManager.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Plate);

void Table1_Plate::onTap(const engine::TapEvent&) { shelf_steps::plateTap(*this, plateManager.get()); }

void Table1_Plate::servePlateTap(const std::string& tutorialKey) {
  shelf_steps::serveFilledPlate(*this, plateManager.get(),
                                station_steps::preference(*this, tutorialKey) == 1);
}

engine::Routine Table1_Plate::waitAndServe() {
  co_await engine::wait(1.0);
  if (Table1_PlateManager* manager = plateManager.get()) manager->clickedOnPlate(&gameObject());
}

void Table1_Plate::autoServePowerUpisActive() {}

void Table1_Plate::findId() { shelf_steps::findPlateDish(*this, 0); }

void Table1_Plate::increaseDoubleTapCounter() { shelf_steps::countUnmatchedTap(*this, plateManager.get()); }

void Table1_Plate::placeMainItemInPlate(engine::GameObject* item) {
  shelf_steps::layMainItem(*this, item, /*keepScale=*/false);
}

void Table1_Plate::visitFields(engine::FieldVisitor& v) {
  Plate::visitFields(v);
  v("plateManager", plateManager);
}
