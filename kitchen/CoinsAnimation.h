#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

// A tap-to-collect pile of coins.
class CoinsAnimation : public engine::Component {
 public:
  // Empty first-frame handler.
  void start() override;
  // Shows the pile with its sound and animation.
  void giveCoins();
  // Collects the pile once.
  void onTap(const engine::TapEvent& event) override;
  // Plays the coins sound ten times, 0.1 s apart.
  engine::Routine runSoundOfCoins();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> coins;        // the pile
  engine::Ref<engine::Animator> coinAnimation;  // the pile's appearing animation
  engine::Ref<engine::Animator> coinsAnimation;
  int customerReward = 0;
  int customerNumber = 0;
  float waitTime = 0.0f;
  bool isTimeOutCustomer = false;
  bool isClicked = false;                              // the pile has been collected
  engine::Ref<engine::ParticleEffect> coinsParticles;  // the burst on collecting
};
