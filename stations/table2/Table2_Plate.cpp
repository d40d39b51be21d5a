#include "stations/table2/Table2_Plate.h"

#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_PlateManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Plate);

namespace support = station_steps;

void Table2_Plate::onTap(const engine::TapEvent&) {
  if (!isClickable || !isMainItemPlaced) {
    support::playClickClip(gameObject());
    return;
  }
  if (Table2_PlateManager* manager = plateManager.get()) manager->clickedOnPlate(&gameObject());
}

void Table2_Plate::autoServePowerUpisActive() {}

void Table2_Plate::findId() {
  if (ProductsGame* catalogue = ProductsGame::instance.get()) {
    idOfProduct = catalogue->findIdsOfTable2(orderNames);
  } else {
    engine::logError("Plate ", gameObject().name(), ": no dish catalogue; the dish id stays ", idOfProduct);
  }
}

void Table2_Plate::increaseDoubleTapCounter() {
  applyDoubleTapRule([this] {
    Table2_PlateManager* manager = plateManager.get();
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

void Table2_Plate::placeMainItemInPlate(engine::GameObject* item) {
  if (station_support::isGone(item, "Table2_Plate::placeMainItemInPlate")) return;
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
  // The main item's picture covers the plate: a tap on it must reach the plate.
  if (auto* image = picture ? picture->getComponent<engine::Image>() : nullptr)
    image->setRaycastTarget(false);
  if (cooking && picture && !cooking->itemInPlateImage.empty()) {
    support::showSprite(picture, cooking->itemInPlateImage, false);
  }
  if (engine::GameObject* container = parentOfItems.get()) {
    item->setParent(container, /*keepWorldPosition=*/true);
    item->setSiblingIndex(1);
  } else {
    engine::logError("Plate ", gameObject().name(), " has no parentOfItems; the main item stays where it is");
  }
  item->setLocalScale({1.0f, 1.0f});
  if (auto* image = picture ? picture->getComponent<engine::Image>() : nullptr) image->setNativeSize();
  support::setFire(item, false);
  support::setFire(picture, false);
  scalePlate(item);
}

void Table2_Plate::concreteTap(const std::string& tutorialKey) {
  if (!isMainItemPlaced || !isClickable) return;
  if (support::preference(*this, tutorialKey) == 1) support::closeHint();
  if (Table2_PlateManager* manager = plateManager.get()) manager->clickedOnPlate(&gameObject());
}

void Table2_Plate::switchOn(const std::string& unlockKey, const std::string& plateId) {
  if (support::preference(*this, unlockKey) >= unlockedNumber) {
    isLocked = false;
    if (engine::GameObject* stand = gameObject().parent(); stand && !stand->isRoot()) stand->setActive(true);
  }
  nameOfItem = plateId;
}

engine::Routine Table2_Plate::serveAfterASecond() {
  co_await engine::wait(1.0);
  if (Table2_PlateManager* manager = plateManager.get()) manager->clickedOnPlate(&gameObject());
}

void Table2_Plate::visitFields(engine::FieldVisitor& v) {
  Plate::visitFields(v);
  v("plateManager", plateManager);
}
