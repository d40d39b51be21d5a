/*
 * Sends a topping's copy to the ice creams through the item manager, and picks the topping's
 * on-dessert picture from two levels, the oven's and its own.
 */
#include "stations/table3/Table3_IceCreamAdon.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table3_IceCreamAdon);

namespace support = station_steps;

void Table3_IceCreamAdon::handOn(engine::GameObject& copy) { itemManager->placeItemInIceCream(&copy); }

void Table3_IceCreamAdon::pictureForTheOven() {
  const int oven = support::preference(*this, GameConstants::upgradeTable3IceCreamMaker);
  // The oven's level picks the list, upgradeNumber the entry: oven level 2 with upgradeNumber 1
  // asks upgrade2Images for level 1. Oven levels other than 1 and 2 use itemUpgradeInPlate.
  const auto& pictures = oven == 2 ? upgrade2Images : oven == 1 ? upgrade1Images : itemUpgradeInPlate;
  const char* name = oven == 2 ? "upgrade2Images" : oven == 1 ? "upgrade1Images" : "itemUpgradeInPlate";
  if (const std::string* onDish = support::spriteForLevel(pictures, upgradeNumber, *this, name)) {
    itemInPlateImage = *onDish;
  }
}

void Table3_IceCreamAdon::visitFields(engine::FieldVisitor& v) {
  Table3_AdOns::visitFields(v);
  v("upgrade1Images", upgrade1Images);
  v("upgrade2Images", upgrade2Images);
}
