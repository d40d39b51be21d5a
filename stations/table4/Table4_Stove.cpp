/*
 * Moves the knob and lamp along with ChainStove's cooking chain and works out the second stove's
 * lock. Placing an egg turns the knob to 90 degrees and lights the lamp, cooking it undoes both,
 * and doFreeStoves resets them at once. Table4_StoveManager calls checkSecondStove on a stove
 * before it reads isLocked. That call rewrites isLocked, so awake has to note the starting value
 * first.
 */
#include "stations/table4/Table4_Stove.h"

#include <algorithm>
#include <cmath>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Stove);

namespace support = station_steps;

namespace {

constexpr std::size_t kLampOff = 0;
constexpr std::size_t kLampOn = 1;
constexpr float kKnobSeconds = 0.5f;

}  // namespace

void Table4_Stove::awake() { openedByUpgrade_ = !isLocked; }

StoveManager* Table4_Stove::manager() const { return stoveManager.get(); }

void Table4_Stove::chainPlaced() {
  setLamp(kLampOn);
  turnKnob(90.0f);
}

void Table4_Stove::chainCooked() {
  turnKnob(0.0f);
  setLamp(kLampOff);
}

void Table4_Stove::logCooked() const {
  engine::logDebug("Flag for Tutorial in stove_4.", isTutorialLevel ? "True" : "False");
}

void Table4_Stove::doFreeStoves() {
  ChainStove::doFreeStoves();
  if (engine::GameObject* k = knob.get()) {
    // A turn still running would go on moving the knob after the reset.
    if (auto* tweens = world().system<engine::TweenSystem>()) tweens->kill(*k);
    k->setLocalRotation(0.0f);
  }
  setLamp(kLampOff);
}

void Table4_Stove::checkSecondStove() {
  if (!checkstove) return;
  const int completed = support::preference(*this, GameConstants::levelNumber);
  engine::logDebug("Level number is::", completed);
  // The key is the two names joined, the same key that Tutorial_Table4 uses for the bread dish's
  // egg step.
  engine::logDebug("2nd strign::", support::preference(*this, GameConstants::table4EggToturial +
                                                                  GameConstants::table4BreadToturial));
  auto played = [this](const std::string& key) { return support::preference(*this, key) != 0; };
  // The egg and coffee flags count at any level; the bread, chocolate and jam flags each count at
  // one value of completed only.
  const bool tutorialsNeedIt = !played(GameConstants::table4EggToturial) ||
                               !played(GameConstants::table4CoffeeToturial) ||
                               (!played(GameConstants::table4BreadToturial) && completed == 1) ||
                               (!played(GameConstants::table4ChoclateToturial) && completed == 2) ||
                               (!played(GameConstants::table4jAM_BERRY_Toturial) && completed == 3);
  // Past the tutorial levels a flag that was never set (a hint lost to another one) holds nothing.
  const int lastTutorialLevel =
      stoveManager ? stoveManager->lastTutorialLevel : Table4_StoveManager::kLastTutorialLevel;
  // With a limit of 5 and the chocolate flag unset, completed 2 holds the stove; completed 5 does
  // not, whatever the flags say.
  const bool held = tutorialsNeedIt && completed < lastTutorialLevel;
  isLocked = held || !openedByUpgrade_;
}

void Table4_Stove::turnKnob(float degrees) {
  engine::GameObject* k = knob.get();
  auto* tweens = world().system<engine::TweenSystem>();
  if (!k || !tweens) return;
  // The shorter way round from where the knob stands.
  const float from = k->localRotation();
  // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 90 it gives
  // -260, which becomes 100, and the knob turns forward to 450, the same angle as 90.
  float delta = std::fmod(degrees - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  tweens->kill(*k);
  tweens->rotate(*k, from + delta, kKnobSeconds);
}

void Table4_Stove::setLamp(std::size_t picture) {
  engine::Image* lamp = Indicator.get();
  if (!lamp) return;
  if (const std::string* s = support::spriteAt(On_Off_imag, picture, *this, "On_Off_imag"))
    lamp->setSprite(*s);
}

void Table4_Stove::visitFields(engine::FieldVisitor& v) {
  ChainStove::visitFields(v);
  v("stoveManager", stoveManager);
  v("knob", knob);
  v("Indicator", Indicator);
  v("On_Off_imag", On_Off_imag);
  v("checkstove", checkstove);
}
