/*
 * Keeps a playing flag and a start counter; automatic starts on enable go through play(), so they
 * are counted like explicit ones.
 */
#include "engine/ui/ParticleEffect.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(ParticleEffect);
PANQUETTE_REGISTER_METHOD(ParticleEffect, play);
PANQUETTE_REGISTER_METHOD(ParticleEffect, stop);

void ParticleEffect::play() {
  playing_ = true;
  ++playCount_;
}

void ParticleEffect::onEnable() {
  if (playOnAwake_) play();
}

}  // namespace engine
