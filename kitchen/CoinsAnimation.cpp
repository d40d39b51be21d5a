#include "kitchen/CoinsAnimation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleEffect.h"

PANQUETTE_REGISTER_COMPONENT(CoinsAnimation);

void CoinsAnimation::start() {}

void CoinsAnimation::giveCoins() {
  // filled in with the kitchen interface
}

void CoinsAnimation::onTap(const engine::TapEvent&) {
  // filled in with the kitchen interface
}

engine::Routine CoinsAnimation::runSoundOfCoins() {
  // filled in with the kitchen interface
  co_return;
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
