#pragma once

#include <string>
#include <vector>

#include "engine/services/SilentAudioBackend.h"

namespace engine {

// A silent backend that also records every call as a readable line, for tests of the game's sound
// service:
//   "playEffect <clip> <volume>", "stopEffects", "setMusic <clip> loop|once", "playMusic",
//   "stopMusic", "setMusicVolume <volume>", "setMusicMuted on|off", "setEffectsMuted on|off".
// Volumes print in the shortest form ("1", "0.5", "0.3").
class RecordingAudioBackend : public SilentAudioBackend {
 public:
  void playEffect(const std::string& clip, float volume) override;
  void stopEffects() override;
  void setMusic(const std::string& clip, bool loop) override;
  void playMusic() override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  void setMusicMuted(bool muted) override;
  void setEffectsMuted(bool muted) override;

  const std::vector<std::string>& calls() const { return calls_; }
  // The clips of the playEffect calls, in order.
  const std::vector<std::string>& effectClips() const { return effectClips_; }
  void clear() {
    calls_.clear();
    effectClips_.clear();
  }

 private:
  std::vector<std::string> calls_;
  std::vector<std::string> effectClips_;
};

}  // namespace engine
