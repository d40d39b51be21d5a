/*
 * Runs a juice glass through its cycle: filled in its holder, tapped, served, then back in the
 * holder and empty again. A tap on a filled glass refreshes its dish id and price and hands it to
 * the level controller. onServingAction later resets the glass and asks for juice, a request that
 * goes through the holder to its manager and on to the level controller. The cycle turns on
 * isFilled, which is cleared here and which the holder manager reads to choose the next glass.
 */
#include "stations/table2/Table2_Juice.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2_ReadyToServeItemHolder.h"
#include "stations/table2/Table2_ReadyToServeItemHolderManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Juice);

namespace support = station_steps;

namespace {

engine::Image* childImage(engine::GameObject& object, std::size_t index) {
  engine::GameObject* child = object.child(index);
  return child ? child->getComponent<engine::Image>() : nullptr;
}

}  // namespace

void Table2_Juice::onTap(const engine::TapEvent&) {
  // On its way to a customer: the glass is claimed, and its id must not come back for a second serve.
  if (isInFlight()) return;
  // A glass without a holder is treated like an unfilled one, so the tap ends with the clip.
  if (!readyToserveItemHolder || !isClickable || !isFilled) {
    support::playClickClip(gameObject());
    return;
  }
  if (support::preference(*this, GameConstants::table2DrinkToturial) == 1) support::closeHint();
  // Runs before the level controller gets the glass, so that the id and price are current when it
  // is matched for serving.
  findId();
  if (Table2* level = table.get()) {
    level->clickedOnItemForServing(&gameObject());
  } else {
    engine::logError("Glass ", gameObject().name(), ": no level controller to serve it");
  }
}

void Table2_Juice::onServingAction() {
  engine::GameObject& self = gameObject();
  self.setActive(false);
  isSentToCustomer = false;
  if (engine::Image* juice = childImage(self, 0)) juice->setFillAmount(0.0f);
  // Must be false before askForFill: the jug ignores a full glass, and the manager's round passes
  // over one.
  isFilled = false;
  if (Table2_ReadyToServeItemHolder* holder = readyToserveItemHolder.get()) {
    self.setPosition(holder->gameObject().position());
  }
  self.setLocalScale({1.0f, 1.0f});
  self.setActive(true);
  askForFill();
}

// The name list is rebuilt on each call, so repeated taps and upgrades still leave one entry in
// it. Without a catalogue the previous id stands, and without an economy the previous price.
void Table2_Juice::findId() {
  orderNames.clear();
  orderNames.push_back(GameConstants::table2Juice);
  if (ProductsGame* catalogue = ProductsGame::instance.get()) {
    idOfProduct = catalogue->findIdsOfTable2(orderNames);
  } else {
    engine::logError("Glass ", gameObject().name(), ": no dish catalogue; the dish id stays ", idOfProduct);
  }
  if (GameEconomy* economy = support::economy("the juice's price"))
    priceOfServingItem = economy->PRICE_OF_TABLE_2_JUICE();
}

void Table2_Juice::upgradeItem() {
  const int level = support::preference(*this, GameConstants::upgradeTable2Jug);
  unlockNumber = level;
  if (const std::string* serving =
          support::spriteForLevel(upgradeTableImages, level, *this, "upgradeTableImages")) {
    servingImage = *serving;
  }
  // One picture serves twice, on the glass itself and on child 1, while child 0 carries the juice.
  // A level without a picture leaves the old sprites in place.
  const std::string* glassPicture = support::spriteForLevel(upgradeImages, level, *this, "upgradeImages");
  auto* image = getComponent<engine::Image>();
  if (glassPicture && image) image->setSprite(*glassPicture);
  if (engine::Image* juice = childImage(gameObject(), 0)) {
    if (const std::string* picture = support::spriteForLevel(fillImages, level, *this, "fillImages")) {
      juice->setSprite(*picture);
    }
    // Sizes follow the sprite, so this comes after the sprite change.
    juice->setNativeSize();
  }
  if (engine::Image* front = childImage(gameObject(), 1)) {
    if (glassPicture) front->setSprite(*glassPicture);
    front->setNativeSize();
  }
  if (image) image->setNativeSize();
  findId();
  askForFill();
}

void Table2_Juice::askForFill() {
  Table2_ReadyToServeItemHolder* holder = readyToserveItemHolder.get();
  Table2_ReadyToServeItemHolderManager* manager =
      holder ? holder->readyToServeItemHolderManager.get() : nullptr;
  if (manager) {
    manager->fillGlass(this);
  } else {
    engine::logError("Glass ", gameObject().name(), ": no holder manager to ask for juice");
  }
}

void Table2_Juice::serveDrinkAuto() {
  if (!readyToserveItemHolder || !isAutoServeOn) return;
  findId();
  if (Table2* level = table.get()) level->clickedOnItemForServing(&gameObject());
}

void Table2_Juice::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("table", table);
  v("readyToserveItemHolder", readyToserveItemHolder);
  v("positionOfJug", positionOfJug);
  v("isFilled", isFilled);
  v("fillImages", fillImages);
}
