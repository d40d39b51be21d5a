#include "stations/table4/Table4_Coffee.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/Maker.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4.h"
#include "stations/table4/Table4_ReadyToServeItemHolder.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Coffee);

namespace support = station_steps;

void Table4_Coffee::onTap(const engine::TapEvent&) {
  if (!readyToserveItemHolder || !isClickable) {
    support::playClickClip(gameObject());
    return;
  }
  if (isInFlight()) return;
  // The coffee's own hint: the restaurant-1 juice key would close it on the wrong step.
  if (support::preference(*this, GameConstants::table4CoffeeToturial) == 1) support::closeHint();
  findId();
  if (Table4* level = table.get()) {
    level->clickedOnItemForServing(&gameObject());
  } else {
    engine::logError("Coffee ", gameObject().name(), ": no level controller to serve it");
  }
}

void Table4_Coffee::onServingAction() {
  isSentToCustomer = false;
  if (Table4_ReadyToServeItemHolder* holder = readyToserveItemHolder.get()) holder->isFree = true;
  if (Maker* machine = maker.get()) machine->startMaker();
  if (isAutoServeOn) {
    gameObject().setActive(false);
  } else {
    gameObject().destroy();
  }
}

void Table4_Coffee::findId() {
  orderNames.clear();
  orderNames.push_back(GameConstants::table4Coffee);
  if (ProductsGame* catalogue = ProductsGame::instance.get()) {
    idOfProduct = catalogue->findIdsOfTable4(orderNames);
  } else {
    engine::logError("Coffee ", gameObject().name(), ": no dish catalogue; the dish id stays ", idOfProduct);
  }
  if (GameEconomy* economy = support::economy("the coffee's price")) {
    priceOfServingItem = economy->PRICE_OF_TABLE_4_COFFEE();
  }
}

void Table4_Coffee::upgradeItem() {
  const int level = support::preference(*this, GameConstants::upgradeTable4CoffeeMachine);
  unlockNumber = level;
  if (const std::string* serving =
          support::spriteForLevel(upgradeTableImages, level, *this, "upgradeTableImages")) {
    servingImage = *serving;
  }
  auto* image = getComponent<engine::Image>();
  if (const std::string* cup = support::spriteForLevel(upgradeImages, level, *this, "upgradeImages")) {
    if (image) image->setSprite(*cup);
  }
  engine::GameObject* fillObject = gameObject().child(0);
  auto* fill = fillObject ? fillObject->getComponent<engine::Image>() : nullptr;
  if (const std::string* picture = support::spriteForLevel(fillImages, level, *this, "fillImages")) {
    if (fill) fill->setSprite(*picture);
  }
  if (fill) fill->setNativeSize();
  if (image) image->setNativeSize();
  findId();
}

void Table4_Coffee::serveDrinkAuto() {
  if (!readyToserveItemHolder || !isAutoServeOn) return;
  findId();
  if (Table4* level = table.get()) level->clickedOnItemForServing(&gameObject());
}

void Table4_Coffee::deleteObject() { gameObject().destroy(); }

void Table4_Coffee::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("table", table);
  v("readyToserveItemHolder", readyToserveItemHolder);
  v("fillImages", fillImages);
}
