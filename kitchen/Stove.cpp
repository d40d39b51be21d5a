/*
 * Implements the shared part of a stove: returning it to the free state, applying the unlock rule
 * and reporting burnt food. Freeing has to stop running animations before it resets what they
 * animate and before it lets go of the item. Several of the other methods have empty bodies here
 * and do nothing.
 */
#include "kitchen/Stove.h"

#include "data/AchievmentAndMissionHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/StationSupport.h"

PANQUETTE_REGISTER_COMPONENT(Stove);

namespace {

// Stops, without completing, the tweens of an object and of its image (fills and fades target the
// image, moves and scales the object).
void killTweensOf(engine::TweenSystem& tweens, engine::GameObject& object) {
  tweens.kill(object);
  if (auto* image = object.getComponent<engine::Image>()) tweens.kill(*image);
}

}  // namespace

void Stove::getItem(engine::GameObject*) {}

void Stove::disableSmoke() {
  for (const auto& effect : smoke) {
    if (engine::GameObject* s = effect.get()) s->setActive(false);
  }
}

void Stove::setTimes() {}

void Stove::upgradeItems() {}

void Stove::playTutorial() {}

void Stove::DoActiveItems() { station_support::applyUnlockRule(*this, byDefaultUnlock, unlockParticles); }

void Stove::foodBurnt() {
  if (AchievmentAndMissionHandler* achievements = AchievmentAndMissionHandler::instance.get()) {
    // Each call counts one burnt item; without the handler nothing is counted.
    achievements->FOOD_ON_FIRE(1);
  }
}

void Stove::doFreeStoves() {
  hasDoneCook = false;
  isFree = true;

  auto* tweens = world().system<engine::TweenSystem>();
  if (engine::GameObject* dial = timer.get()) {
    if (tweens) {
      // The dial's first child is killed separately, because killing the dial's own tweens does
      // not cover tweens aimed at the child.
      if (engine::GameObject* fill = dial->child(0)) killTweensOf(*tweens, *fill);
      killTweensOf(*tweens, *dial);
    }
    dial->setActive(false);
  }
  disableSmoke();
  // Comes after the kill, since a scale tween still running would overwrite this size.
  if (engine::GameObject* dial = timer.get()) dial->setLocalScale({0.7f, 0.7f});

  if (engine::GameObject* item = itemOnStove.get()) {
    if (tweens) {
      killTweensOf(*tweens, *item);
      if (engine::GameObject* overlay = item->child(0)) killTweensOf(*tweens, *overlay);
    }
  }
  // Cleared last because the steps above reach the item through it. The item is only let go,
  // neither hidden nor destroyed here.
  itemOnStove.reset();
}

// The names are plain text and do not follow a renamed member by themselves.
void Stove::visitFields(engine::FieldVisitor& v) {
  v("itemOnStove", itemOnStove);
  v("timer", timer);
  v("lockOfStove", lockOfStove);
  v("smoke", smoke);
  v("unlockParticles", unlockParticles);
  v("positionOfItem", positionOfItem);
  v("counterImages", counterImages);
  v("counterChildImages", counterChildImages);
  v("isLocked", isLocked);
  v("byDefaultUnlock", byDefaultUnlock);
  v("hasDoneCook", hasDoneCook);
  v("isFree", isFree);
  v("noBurnMode", noBurnMode);
  v("isInstantCook", isInstantCook);
  v("isTutorialLevel", isTutorialLevel);
  v("unlockedNumber", unlockedNumber);
  v("timeOfStoveForCook", timeOfStoveForCook);
  v("timeOfStoveForBurn", timeOfStoveForBurn);
  v("scaleOfItem", scaleOfItem);
}
