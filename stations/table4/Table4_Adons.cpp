#include "stations/table4/Table4_Adons.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Adons);

namespace support = station_steps;

void Table4_Adons::onTap(const engine::TapEvent&) {
  if (!isClickable || isBeingTrashed) return;
  support::closeHint();
  support::playClickClip(gameObject());

  engine::GameObject& shelf = gameObject();
  engine::GameObject& copy = world().instantiate(shelf, shelf.parent());
  copy.setPosition(shelf.position());
  copy.setLocalRotation(0.0f);
  if (auto* topping = copy.getComponent<Table4_Adons>()) {
    topping->isClickable = false;
    if (engine::GameObject* particles = topping->unlockParticles.get()) particles->setActive(false);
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
    engine::logError(shelf.name(), ": no item manager; the topping goes nowhere");
    copy.destroy();
  }
}

void Table4_Adons::upgradeTopping(const std::string& levelKey, int price, const std::string& ingredientId) {
  DoActiveItems();
  const int level = support::preference(*this, levelKey);
  upgradeNumber = level;
  if (const std::string* raw = support::spriteForLevel(itemUpgradeRaw, level, *this, "itemUpgradeRaw")) {
    if (auto* image = getComponent<engine::Image>()) image->setSprite(*raw);
  }
  if (const std::string* inPlate =
          support::spriteForLevel(itemUpgradeInPlate, level, *this, "itemUpgradeInPlate")) {
    itemInPlateImage = *inPlate;
  }
  priceOfItem = price;
  nameOfItem = ingredientId;
}

void Table4_Adons::visitFields(engine::FieldVisitor& v) {
  AdOns::visitFields(v);
  v("itemManager", itemManager);
}
