/*
 * Shows a pile of coins and lets one tap collect it. giveCoins brings the pile up and clears
 * isClicked, and onTap sets it, so further taps do nothing until the next giveCoins. No balance
 * changes here: both steps touch only visuals, sounds and the flag.
 */
#include "kitchen/CoinsAnimation.h"

#include "data/SoundManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleEffect.h"

PANQUETTE_REGISTER_COMPONENT(CoinsAnimation);
PANQUETTE_REGISTER_METHOD(CoinsAnimation, giveCoins);

void CoinsAnimation::start() {}

void CoinsAnimation::giveCoins() {
  if (auto* sound = SoundManager::_instance.get()) sound->coinsThroughSound(1.0f);
  if (coins) coins->setActive(true);
  gameObject().setActive(true);
  // Without a default clip the pile simply appears, with no animation started.
  if (coinAnimation && !coinAnimation->defaultClip().empty())
    coinAnimation->play(coinAnimation->defaultClip());
  isClicked = false;
}

void CoinsAnimation::onTap(const engine::TapEvent&) {
  if (isClicked) return;
  isClicked = true;
  if (coins) coins->setActive(false);
  if (coinsParticles) coinsParticles->gameObject().setActive(true);
  if (auto* sound = SoundManager::_instance.get()) sound->coinsAddSound(1.0f);
}

// A wait follows each sound, so the tenth plays about 0.9 s after the first and the routine ends
// about 0.1 s later.
engine::Routine CoinsAnimation::runSoundOfCoins() {
  // Counted in whole plays: ten tenths of a float counter may not sum to exactly one.
  for (int plays = 0; plays < 10; ++plays) {
    if (auto* sound = SoundManager::_instance.get()) sound->coinsAddSound(1.0f);
    co_await engine::wait(0.1);
  }
}

void CoinsAnimation::visitFields(engine::FieldVisitor& v) {
  v("coins", coins);
  v("coinAnimation", coinAnimation);
  v("coinsAnimation", coinsAnimation);
  v("customerReward", customerReward);
  v("customerNumber", customerNumber);
  v("waitTime", waitTime);
  v("isTimeOutCustomer", isTimeOutCustomer);
  v("isClicked", isClicked);
  v("coinsParticles", coinsParticles);
}
