/*
 * Runs the oven's cycle: a tap starts it, startMaker closes the door, lights the lamp and sets the
 * timer, and endOfCycle opens the door again and hands the finished copies to the holders.
 * isWorking is true between the two and keeps a second cycle from starting. upgradeItem sets the
 * pictures and the number of copies beforehand.
 */
#include "stations/table3/Table3_Ice_Cream_Maker.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Ice_Cream_Maker);

namespace support = station_steps;

namespace {

void showDoor(Table3_Ice_Cream_Maker& oven, const std::string& picture) {
  if (engine::Image* door = oven.doorImage.get()) {
    door->setSprite(picture);
    door->setNativeSize();
  }
}

void showLight(Table3_Ice_Cream_Maker& oven, bool on) {
  if (engine::Image* lamp = oven.light.get()) lamp->gameObject().setActive(on);
}

}  // namespace

void Table3_Ice_Cream_Maker::onTap(const engine::TapEvent&) {
  // Checked before the tap sound, so a tap on a busy oven or one that is not clickable stays
  // silent.
  if (!isClickable || isWorking) return;
  station_support::playEffect(&SoundManager::itemTapSound);
  startMaker();
}

void Table3_Ice_Cream_Maker::setTime() {
  // Instant making wins over the economy's time; with neither, timeToMake keeps its last value.
  if (instantMaking) {
    timeToMake = 0;
  } else if (GameEconomy* economy = support::economy("the ice-cream oven's time")) {
    timeToMake = economy->TIMER_OF_TABLE_3_ICE_CREAM_MAKER();
  }
}

void Table3_Ice_Cream_Maker::startMaker() {
  // Checked here as well as in onTap, since startMaker is public and can be called without a tap.
  if (isWorking) return;
  support::closeHint();
  setTime();
  station_support::playEffect(&SoundManager::ovenDoorCloseSound);
  station_support::playEffect(&SoundManager::ovenSound);
  showDoor(*this, closeDoor);
  showLight(*this, true);
  // The ice cream is seen inside the oven while it works.
  if (ReadyToServeItems* iceCream = readyToServeItem.get()) iceCream->gameObject().setActive(true);
  // Set before the timer starts: if a time of 0 ended the cycle at once, setting it afterwards
  // would leave the oven working for good.
  isWorking = true;
  // A negative time counts as 0, so the timer and the end of the cycle get the same valid length.
  const float seconds = static_cast<float>(std::max(timeToMake, 0));
  table3_support::runTimer(*this, seconds);
  table3_support::after(*this, gameObject(), seconds, endOfCycle);
}

void Table3_Ice_Cream_Maker::endOfCycle(Maker& machine) {
  // The cast holds because startMaker of this class passes itself along with this callback.
  auto& oven = static_cast<Table3_Ice_Cream_Maker&>(machine);
  oven.isWorking = false;
  station_support::playEffect(&SoundManager::fryingCompleteSound);
  showDoor(oven, oven.openDoor);
  showLight(oven, false);
  ReadyToServeItems* iceCream = oven.readyToServeItem.get();
  // Without a template the door is already open and the lamp off, so the oven can be tapped again
  // though it made nothing.
  if (!iceCream) return;
  for (int i = 0; i < oven.copiesToMake; ++i) {
    engine::GameObject& copy =
        table3_support::copyProduct(oven, iceCream->gameObject(), &iceCream->servingImage);
    table3_support::handToHolders(oven, copy);
  }
}

void Table3_Ice_Cream_Maker::upgradeItem() {
  DoActiveItems();
  const int level = support::preference(*this, GameConstants::upgradeTable3IceCreamMaker);
  // Here unlockNumber takes the oven's current level, whereas the holders compare theirs with that
  // level.
  unlockNumber = level;
  if (const std::string* s = support::spriteForLevel(upgradeImage, level, *this, "upgradeImage")) {
    support::showSprite(&gameObject(), *s, false);
  }
  if (const std::string* s = support::spriteForLevel(openDoorSprite, level, *this, "openDoorSprite"))
    openDoor = *s;
  if (const std::string* s = support::spriteForLevel(closeDoorSprite, level, *this, "closeDoorSprite")) {
    closeDoor = *s;
  }
  showDoor(*this, openDoor);
  // Level 0 makes one ice cream a cycle, level 2 makes three.
  copiesToMake = level + 1;
  // The copies are made from this template, so it has to take on the new level too.
  if (ReadyToServeItems* iceCream = readyToServeItem.get()) iceCream->upgradeItem();
}

void Table3_Ice_Cream_Maker::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  v("openDoorSprite", openDoorSprite);
  v("closeDoorSprite", closeDoorSprite);
  v("openDoor", openDoor);
  v("closeDoor", closeDoor);
  v("doorImage", doorImage);
  v("light", light);
}
