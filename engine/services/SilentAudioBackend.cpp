/*
 * Keeps the music state in plain fields and ignores effects. Choosing a clip also stops the music,
 * so playMusic() must follow setMusic() before musicPlaying() turns true.
 */
#include "engine/services/SilentAudioBackend.h"

namespace engine {

void SilentAudioBackend::playEffect(const std::string&, float) {}

void SilentAudioBackend::stopEffects() {}

void SilentAudioBackend::setMusic(const std::string& clip, bool loop) {
  musicClip_ = clip;
  musicLoop_ = loop;
  musicPlaying_ = false;
}

// With no clip chosen the state is stopped, even after a call to play.
void SilentAudioBackend::playMusic() { musicPlaying_ = !musicClip_.empty(); }

void SilentAudioBackend::stopMusic() { musicPlaying_ = false; }

void SilentAudioBackend::setMusicVolume(float volume) { musicVolume_ = volume; }

void SilentAudioBackend::setMusicMuted(bool muted) { musicMuted_ = muted; }

void SilentAudioBackend::setEffectsMuted(bool muted) { effectsMuted_ = muted; }

void SilentAudioBackend::finishMusic() {
  if (!musicLoop_) musicPlaying_ = false;
}

}  // namespace engine
