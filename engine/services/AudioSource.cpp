/*
 * Turns a source's own state into backend calls, with the role choosing between the music track
 * and the effects. Music volume and mute are pushed to the backend as they change, while an
 * effect's volume is passed with each play.
 */
#include "engine/services/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// NaN needs its own test: it compares false with both bounds, so std::clamp would return it
// unchanged.
float clampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

void AudioSource::setClip(const std::string& clip) {
  if (clip == clip_) return;
  if (role_ == Role::Music && playing_) stop();
  clip_ = clip;
}

void AudioSource::setVolume(float volume) {
  volume_ = clampVolume(volume);
  if (role_ == Role::Music) backend_.setMusicVolume(volume_);
}

void AudioSource::setMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  if (role_ == Role::Music) {
    backend_.setMusicMuted(mute);
  } else {
    backend_.setEffectsMuted(mute);
  }
}

void AudioSource::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (!enabled) stop();
  enabled_ = enabled;
}

void AudioSource::play() {
  if (!enabled_) return;
  if (clip_.empty()) {
    logDebug("AudioSource: play without a clip");
    return;
  }
  if (role_ == Role::Music) {
    backend_.setMusic(clip_, loop_);
    backend_.playMusic();
    playing_ = true;
  } else if (!mute_) {
    // A muted effect is dropped here, whereas muted music above is still started so that it can be
    // unmuted midway.
    backend_.playEffect(clip_, volume_);
  }
}

void AudioSource::stop() {
  if (role_ == Role::Music) {
    playing_ = false;
    backend_.stopMusic();
  } else {
    backend_.stopEffects();
  }
}

void AudioSource::playOneShot(const std::string& clip, float volumeScale) {
  if (!enabled_ || mute_) return;
  if (clip.empty()) {
    logDebug("AudioSource: one-shot without a clip");
    return;
  }
  // Both factors lie in [0, 1], so the product does too: scale 0.5 at volume 0.8 plays at 0.4.
  backend_.playEffect(clip, clampVolume(volumeScale) * volume_);
}

bool AudioSource::isPlaying() const {
  // playing_ stays true when a track ends by itself, so the backend is asked as well; comparing
  // clips rules out a track set by someone else.
  return role_ == Role::Music && playing_ && backend_.musicPlaying() && backend_.musicClip() == clip_;
}

}  // namespace engine
