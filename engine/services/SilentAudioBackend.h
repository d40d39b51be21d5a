#pragma once

#include <string>

#include "engine/services/AudioBackend.h"

namespace engine {

// The headless backend: keeps the state a real backend would have and makes no sound. Music never
// ends by itself; finishMusic() plays that part in tests.
class SilentAudioBackend : public AudioBackend {
 public:
  void playEffect(const std::string& clip, float volume) override;
  void stopEffects() override;
  void setMusic(const std::string& clip, bool loop) override;
  void playMusic() override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  void setMusicMuted(bool muted) override;
  void setEffectsMuted(bool muted) override;

  bool musicPlaying() const override { return musicPlaying_; }
  std::string musicClip() const override { return musicClip_; }

  bool musicLoop() const { return musicLoop_; }
  float musicVolume() const { return musicVolume_; }
  bool musicMuted() const { return musicMuted_; }
  bool effectsMuted() const { return effectsMuted_; }

  // The track reaches its end: a looping track starts over, any other stops.
  void finishMusic();

 private:
  std::string musicClip_;
  bool musicLoop_ = false;
  bool musicPlaying_ = false;
  float musicVolume_ = 1.0f;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;
};

}  // namespace engine
