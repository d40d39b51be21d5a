/*
 * Carries a cup from its holder to the level controller and cleans up once it is served. The
 * holder sets readyToserveItemHolder when it places the cup; until then a tap only clicks. A valid
 * tap refreshes the dish id and price through findId, then offers the cup to the controller.
 * onServingAction ends the path by giving the holder back.
 */
#include "stations/table2/Table2_VegiCup.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2_ReadyToServeItemHolder.h"

PANQUETTE_REGISTER_COMPONENT(Table2_VegiCup);

namespace support = station_steps;

void Table2_VegiCup::onTap(const engine::TapEvent&) {
  if (!readyToserveItemHolder || !isClickable) {
    support::playClickClip(gameObject());
    return;
  }
  // On its way to a customer: claimed already; its id must not come back for a second serve.
  if (isInFlight()) return;
  if (support::preference(*this, GameConstants::table2VegiCupClickedToturial) == 1) support::closeHint();
  // The id and price are worked out before the controller gets the cup, so it serves with current
  // values.
  findId();
  if (Table2* level = table.get()) {
    level->clickedOnItemForServing(&gameObject());
  } else {
    engine::logError("Vegetable cup ", gameObject().name(), ": no level controller to serve it");
  }
}

void Table2_VegiCup::onServingAction() {
  isSentToCustomer = false;
  // The holder is freed before the cup goes, since the cup's own reference is the way to reach it.
  if (Table2_ReadyToServeItemHolder* holder = readyToserveItemHolder.get()) holder->isFree = true;
  if (isAutoServeOn) {
    // Under auto-serve the cup is only switched off and its object stays; otherwise it is
    // destroyed.
    gameObject().setActive(false);
  } else {
    gameObject().destroy();
  }
}

void Table2_VegiCup::findId() {
  // Emptied first, because findId runs on every upgrade and tap and the name would otherwise pile
  // up in the list.
  orderNames.clear();
  orderNames.push_back(GameConstants::table2VegiCup);
  if (ProductsGame* catalogue = ProductsGame::instance.get()) {
    idOfProduct = catalogue->findIdsOfTable2(orderNames);
  } else {
    engine::logError("Vegetable cup ", gameObject().name(), ": no dish catalogue; the dish id stays ",
                     idOfProduct);
  }
  // Without an economy the cup keeps its last price.
  if (GameEconomy* economy = support::economy("the vegetable cup's price")) {
    priceOfServingItem = economy->PRICE_OF_TABLE_2_VEGI_CUP();
  }
}

void Table2_VegiCup::upgradeItem() {
  const int level = support::preference(*this, GameConstants::upgradeTable2VegiCupMaker);
  unlockNumber = level;
  if (const std::string* serving =
          support::spriteForLevel(upgradeTableImages, level, *this, "upgradeTableImages")) {
    servingImage = *serving;
  }
  auto* image = getComponent<engine::Image>();
  if (const std::string* cup = support::spriteForLevel(upgradeImages, level, *this, "upgradeImages")) {
    if (image) image->setSprite(*cup);
  }
  // Sized after the sprite change, so the cup takes the new picture's dimensions.
  if (image) image->setNativeSize();
  findId();
}

void Table2_VegiCup::serveDrinkAuto() {
  if (!readyToserveItemHolder || !isAutoServeOn) return;
  findId();
  if (Table2* level = table.get()) level->clickedOnItemForServing(&gameObject());
}

void Table2_VegiCup::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("table", table);
  v("readyToserveItemHolder", readyToserveItemHolder);
}
