#pragma once

#include <string>

namespace engine {

// What the engine needs from a sound system: overlapping one-shot effects, and one music track.
// Clips are asset names (e.g. "sounds/coin"); the backend maps them to files. Implementations:
// SilentAudioBackend (headless), RecordingAudioBackend (tests), the SDL_mixer one of the front end.
// Calls come from the main thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Plays the clip once at a volume in [0, 1]; plays overlap freely.
  virtual void playEffect(const std::string& clip, float volume) = 0;
  // Cuts every effect that is still sounding.
  virtual void stopEffects() = 0;

  // Makes the clip the music track, stopping the current one; playMusic() starts it.
  virtual void setMusic(const std::string& clip, bool loop) = 0;
  // Starts the track from its beginning.
  virtual void playMusic() = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  // Volume and the two mute flags hold across tracks until changed.
  // Muted music keeps playing (and its position keeps moving) but is not heard.
  virtual void setMusicMuted(bool muted) = 0;
  // Muted effects, those sounding and those played later, are not heard.
  virtual void setEffectsMuted(bool muted) = 0;

  // True from playMusic() until stopMusic(), a new setMusic(), or the end of a track that does not
  // loop; muting does not change it.
  virtual bool musicPlaying() const = 0;
  virtual std::string musicClip() const = 0;
};

}  // namespace engine
