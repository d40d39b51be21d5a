#pragma once

#include "data/SoundManager.h"

namespace menu_sounds {

// Plays one effect of the sound service at volume 1; nothing while there is none (tests).
inline void play(void (SoundManager::*effect)(float)) {
  if (SoundManager* sound = SoundManager::_instance.get()) (sound->*effect)(1.0f);
}

}  // namespace menu_sounds
