#include "stations/table3/Table3_Plate.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/table3/Table3_PlateManager.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Plate);

void Table3_Plate::onTap(const engine::TapEvent&) { shelf_steps::plateTap(*this, plateManager.get()); }

void Table3_Plate::serveTap(bool closesHint) {
  shelf_steps::serveFilledPlate(*this, plateManager.get(), closesHint);
}

void Table3_Plate::autoServePowerUpisActive() {}

void Table3_Plate::findId() { shelf_steps::findPlateDish(*this, 2); }

void Table3_Plate::increaseDoubleTapCounter() { shelf_steps::countUnmatchedTap(*this, plateManager.get()); }

void Table3_Plate::placeMainItemInPlate(engine::GameObject* item) {
  shelf_steps::layMainItem(*this, item, /*keepScale=*/false);
}

void Table3_Plate::visitFields(engine::FieldVisitor& v) {
  Plate::visitFields(v);
  v("plateManager", plateManager);
}
