#include "stations/table3/Table3_AdOns.h"

#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table3_AdOns);

namespace support = station_steps;

void Table3_AdOns::onTap(const engine::TapEvent&) {
  if (!isClickable || isBeingTrashed) return;
  support::closeHint();
  station_support::playEffect(&SoundManager::itemTapSound);
  support::playClickClip(gameObject());

  engine::GameObject& shelf = gameObject();
  engine::GameObject& copy = world().instantiate(shelf, shelf.parent());
  copy.setPosition(shelf.position());
  copy.setLocalRotation(0.0f);
  if (auto* addOn = copy.getComponent<Table3_AdOns>()) {
    addOn->isClickable = false;
    if (engine::GameObject* particles = addOn->unlockParticles.get()) particles->setActive(false);
  }
  if (auto* image = copy.getComponent<engine::Image>()) {
    image->setSprite(itemInPlateImage);
    image->setNativeSize();
    image->setRaycastTarget(false);
  }
  setPrice();
  if (!itemManager) {
    engine::logError(shelf.name(), ": no item manager; the add-on goes nowhere");
    copy.destroy();
    return;
  }
  handOn(copy);
}

void Table3_AdOns::handOn(engine::GameObject& copy) { itemManager->placeItemInPlate(&copy); }

void Table3_AdOns::upgradeAdOn(const std::string& levelKey, int price, const std::string& ingredientId) {
  DoActiveItems();
  const int level = support::preference(*this, levelKey);
  upgradeNumber = level;
  if (const std::string* raw = support::spriteForLevel(itemUpgradeRaw, level, *this, "itemUpgradeRaw")) {
    if (auto* image = getComponent<engine::Image>()) image->setSprite(*raw);
  }
  if (const std::string* onDish =
          support::spriteForLevel(itemUpgradeInPlate, level, *this, "itemUpgradeInPlate")) {
    itemInPlateImage = *onDish;
  }
  priceOfItem = price;
  nameOfItem = ingredientId;
}

int Table3_AdOns::priceOr(int (*read)(const GameEconomy&)) const {
  GameEconomy* economy = support::economy("an add-on's price");
  return economy ? read(*economy) : priceOfItem;
}

void Table3_AdOns::visitFields(engine::FieldVisitor& v) {
  AdOns::visitFields(v);
  v("itemManager", itemManager);
}
