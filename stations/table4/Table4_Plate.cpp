#include "stations/table4/Table4_Plate.h"

#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4_PlateManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Plate);

namespace support = station_steps;

namespace {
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

void Table4_Plate::autoServePowerUpisActive() {}

void Table4_Plate::findId() {
  if (ProductsGame* catalogue = ProductsGame::instance.get()) {
    idOfProduct = catalogue->findIdsOfTable4(orderNames);
  } else {
    engine::logError("Plate ", gameObject().name(), ": no dish catalogue; the dish id stays ", idOfProduct);
  }
}

void Table4_Plate::increaseDoubleTapCounter() {
  applyDoubleTapRule([this] {
    Table4_PlateManager* manager = plateManager.get();
    if (!manager) {
      engine::logError("Plate ", gameObject().name(), ": no plate manager to throw it away");
      return;
    }
    manager->trashItem(&gameObject());
    if (GameEconomy* economy = support::economy("the bin event of a plate")) {
      manager->itemIsInBin(economy->binStatusNumber);
    }
  });
}

void Table4_Plate::placeMainItemInPlate(engine::GameObject* item) {
  if (station_support::isGone(item, "Table4_Plate::placeMainItemInPlate")) return;
  station_support::playEffect(&SoundManager::itemTapSound);
  auto* cooking = item->getComponent<CookingItem>();
  if (cooking) cooking->doFreeStove();
  orderNames.push_back(nameOfItem);
  isMainItemPlaced = true;

  engine::GameObject* picture = item->child(0);
  if (engine::GameObject* spot = positionOfItems.get()) {
    item->setPosition(spot->position());
    if (picture) picture->setPosition(spot->position());
  }
  if (auto* image = item->getComponent<engine::Image>()) image->setRaycastTarget(false);
  // The egg's picture covers the plate: a tap on it must reach the plate, not the egg.
  if (auto* image = picture ? picture->getComponent<engine::Image>() : nullptr)
    image->setRaycastTarget(false);
  if (cooking && picture && !cooking->itemInPlateImage.empty()) {
    support::showSprite(picture, cooking->itemInPlateImage, false);
  }
  if (engine::GameObject* container = parentOfItems.get()) {
    item->setParent(container, /*keepWorldPosition=*/true);
    item->setSiblingIndex(1);
  } else {
    engine::logError("Plate ", gameObject().name(), " has no parentOfItems; the egg stays where it is");
  }
  // The egg keeps the scale it had on its stove.
  support::setFire(item, false);
  support::setFire(picture, false);
  scalePlate(item);
  if (picture) picture->setLocalScale(kLaidScale);
}

void Table4_Plate::layTopping(engine::GameObject* item, int childIndex) {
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
  layTopping(item, 0);
}

void Table4_Plate::adAdOn3(engine::GameObject* item) {
  Plate::adAdOn3(item);
  layTopping(item, kOnTop);
}

void Table4_Plate::adAdOn4(engine::GameObject* item) {
  Plate::adAdOn4(item);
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
