/*
 * Lays the egg and its toppings on restaurant 4's plate and passes a tap to the plate manager.
 * Each topping method lets the base Plate lay the item first, then layTopping fixes its place
 * among its siblings and its scale, so the base call has to stay first.
 */
#include "stations/table4/Table4_Plate.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4_PlateManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Plate);

namespace support = station_steps;

namespace {
// Not a sibling index: layTopping reads it as leaving the topping where the base slot put it.
constexpr int kOnTop = -1;
constexpr engine::Vec2 kLaidScale{1.5f, 1.5f};
}  // namespace

void Table4_Plate::onTap(const engine::TapEvent&) {
  if (!isClickable || !isMainItemPlaced) {
    support::playClickClip(gameObject());
    return;
  }
  if (Table4_PlateManager* manager = plateManager.get()) manager->clickedOnPlate(&gameObject());
}

PlateManager* Table4_Plate::manager() const { return plateManager.get(); }

void Table4_Plate::placeMainItemInPlate(engine::GameObject* item) {
  if (station_support::isGone(item, "Table4_Plate::placeMainItemInPlate")) return;
  // The egg keeps the scale it had on its stove; its picture is laid larger.
  shelf_steps::layMainItem(*this, item, /*keepScale=*/true);
  if (engine::GameObject* picture = item->child(0)) picture->setLocalScale(kLaidScale);
}

void Table4_Plate::layTopping(engine::GameObject* item, int childIndex) {
  // The base slot may not have taken the item, so only one that now hangs under parentOfItems is
  // moved and scaled.
  if (!item || item->destroying() || !parentOfItems || item->parent() != parentOfItems.get()) return;
  if (childIndex != kOnTop) item->setSiblingIndex(static_cast<std::size_t>(childIndex));
  item->setLocalScale(kLaidScale);
}

void Table4_Plate::adAdOn1(engine::GameObject* item) {
  Plate::adAdOn1(item);
  layTopping(item, kOnTop);
}

void Table4_Plate::adAdOn2(engine::GameObject* item) {
  Plate::adAdOn2(item);
  // Index 0 puts the bread before its siblings, so it is drawn beneath them.
  layTopping(item, 0);
}

void Table4_Plate::adAdOn3(engine::GameObject* item) {
  Plate::adAdOn3(item);
  layTopping(item, kOnTop);
}

void Table4_Plate::adAdOn4(engine::GameObject* item) {
  Plate::adAdOn4(item);
  // With bread and egg as children 0 and 1, index 1 gives bread, chocolate, egg.
  layTopping(item, 1);
}

void Table4_Plate::adAdOn5(engine::GameObject* item) {
  Plate::adAdOn5(item);
  layTopping(item, 1);
}

void Table4_Plate::visitFields(engine::FieldVisitor& v) {
  Plate::visitFields(v);
  v("plateManager", plateManager);
}
