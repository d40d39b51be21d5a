#include "stations/table4/Table4_Egg.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Egg);

namespace support = station_steps;

void Table4_Egg::upgradeItems() {
  const int level = support::preference(*this, GameConstants::upgradeTable4Egg);
  upgradeNumber = level;
  if (const std::string* raw = support::spriteForLevel(itemUpgradeRaw, level, *this, "itemUpgradeRaw")) {
    if (auto* image = getComponent<engine::Image>()) image->setSprite(*raw);
  }
  if (const std::string* inPlate =
          support::spriteForLevel(itemUpgradeInPlate, level, *this, "itemUpgradeInPlate")) {
    itemInPlateImage = *inPlate;
  }
  if (level == 2) {
    support::copySprites(imagesTransforamtion, upgraded2Images, *this, "upgraded2Images");
  } else if (level == 1) {
    support::copySprites(imagesTransforamtion, Upgraded1Images, *this, "Upgraded1Images");
  } else {
    support::copySprites(imagesTransforamtion, Upgraded0mages, *this, "Upgraded0mages");
  }
  setPrice();
  nameOfItem = GameConstants::table4Egg;
}

void Table4_Egg::setPrice() {
  if (GameEconomy* economy = support::economy("the egg's price"))
    priceOfItem = economy->PRICE_OF_TABLE_4_EGG();
}
