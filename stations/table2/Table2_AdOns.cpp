#include "stations/table2/Table2_AdOns.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_AdOns);

namespace support = station_steps;

void Table2_AdOns::onTap(const engine::TapEvent&) {
  if (!isClickable || isBeingTrashed) return;
  support::closeHint();
  support::playClickClip(gameObject());

  engine::GameObject& shelf = gameObject();
  engine::GameObject& copy = world().instantiate(shelf, shelf.parent());
  copy.setPosition(shelf.position());
  copy.setLocalRotation(0.0f);
  if (auto* addOn = copy.getComponent<Table2_AdOns>()) {
    addOn->isClickable = false;
    if (engine::GameObject* particles = addOn->unlockParticles.get()) particles->setActive(false);
  }
  if (auto* image = copy.getComponent<engine::Image>()) {
    image->setSprite(itemInPlateImage);
    image->setNativeSize();
    image->setRaycastTarget(false);
  }
  setPrice();
  if (ItemManager* manager = itemManager.get()) {
    manager->placeItemInPlate(&copy);
  } else {
    engine::logError(shelf.name(), ": no item manager; the add-on goes nowhere");
    copy.destroy();
  }
}

const std::vector<std::string>& Table2_AdOns::inPlateSpritesFor(int mainLevel) const {
  if (mainLevel == 1) return upgrade1InPlateSprites;
  if (mainLevel == 2) return upgrade2InPateSprites;
  return itemUpgradeInPlate;
}

void Table2_AdOns::upgradeAddOn(const std::string& levelKey, const std::string& mainDishKey, int price,
                                const std::string& ingredientId, int firstLevel) {
  DoActiveItems();
  int level = support::preference(*this, levelKey);
  const int mainLevel = support::preference(*this, mainDishKey);
  if (firstLevel > 0) {
    engine::logDebug(gameObject().name(), " -- Numberrr", level);
    if (level < firstLevel) level = firstLevel;
  }
  upgradeNumber = level;
  const int picture = level - firstLevel;
  if (const std::string* raw = support::spriteForLevel(itemUpgradeRaw, picture, *this, "itemUpgradeRaw")) {
    if (auto* image = getComponent<engine::Image>()) image->setSprite(*raw);
  }
  if (const std::string* inPlate =
          support::spriteForLevel(inPlateSpritesFor(mainLevel), picture, *this, "the in-plate pictures")) {
    itemInPlateImage = *inPlate;
  }
  priceOfItem = price;
  nameOfItem = ingredientId;
}

void Table2_AdOns::visitFields(engine::FieldVisitor& v) {
  AdOns::visitFields(v);
  v("itemManager", itemManager);
  v("upgrade1InPlateSprites", upgrade1InPlateSprites);
  v("upgrade2InPateSprites", upgrade2InPateSprites);
}
