#include "kitchen/Item.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Item);

// The concrete ingredients know their upgrade keys, sprites and prices; the base has none.
void Item::upgradeItems() {}

void Item::activeInstantCooking() {}

void Item::setPrice() {}

void Item::visitFields(engine::FieldVisitor& v) {
  TappingItems::visitFields(v);
  v("upgradeNumber", upgradeNumber);
  v("itemInPlateImage", itemInPlateImage);
  v("itemUpgradeInPlate", itemUpgradeInPlate);
  v("itemUpgradeRaw", itemUpgradeRaw);
}
