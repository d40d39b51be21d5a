/*
 * Plays three interface effects by handing a SoundManager member pointer to one shared helper,
 * which does nothing when no sound manager exists.
 */
#include "kitchen/InterfaceSounds.h"

#include "data/SoundManager.h"

namespace interface_sounds {
namespace {

void play(void (SoundManager::*effect)(float)) {
  if (auto* sound = SoundManager::_instance.get()) (sound->*effect)(1.0f);
}

}  // namespace

void button() { play(&SoundManager::buttonSound); }
void popUp() { play(&SoundManager::popUpSound); }
void popDown() { play(&SoundManager::popDownSound); }

}  // namespace interface_sounds
