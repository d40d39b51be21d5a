#include "kitchen/Item.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Item);

void Item::upgradeItems() {
  // filled in with the station framework
}

void Item::activeInstantCooking() {}

void Item::setPrice() {
  // filled in with the station framework
}

void Item::visitFields(engine::FieldVisitor& v) {
  TappingItems::visitFields(v);
  v("upgradeNumber", upgradeNumber);
  v("itemInPlateImage", itemInPlateImage);
  v("itemUpgradeInPlate", itemUpgradeInPlate);
  v("itemUpgradeRaw", itemUpgradeRaw);
}
