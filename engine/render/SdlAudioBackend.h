#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/services/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound through SDL_mixer: effects play on a group of channels where one-shots overlap (the
// oldest is cut when all are busy), the music on mixer's one music stream. A clip name is a path
// below the assets folder without extension ("sounds/coin" is sounds/coin.ogg, .wav, .mp3 or
// .flac); a bare name is looked for in sounds/. Clips load on first use; a missing one is logged
// once and plays as silence.
class SdlAudioBackend final : public AudioBackend {
  struct Key {
    explicit Key() = default;
  };

 public:
  static constexpr int kEffectChannels = 16;

  // Opens the default audio device; null (logged) when there is none.
  static std::unique_ptr<SdlAudioBackend> open(std::filesystem::path assetsRoot);
  // The SDL_mixer backend, or a SilentAudioBackend when no device can be opened.
  static std::unique_ptr<AudioBackend> openOrSilent(std::filesystem::path assetsRoot);

  SdlAudioBackend(Key, std::filesystem::path assetsRoot);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void playEffect(const std::string& clip, float volume) override;
  void stopEffects() override;
  void setMusic(const std::string& clip, bool loop) override;
  void playMusic() override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  void setMusicMuted(bool muted) override;
  void setEffectsMuted(bool muted) override;
  bool musicPlaying() const override;
  std::string musicClip() const override { return musicClip_; }

  // The file a clip name maps to, if any.
  std::optional<std::filesystem::path> locate(const std::string& clip) const;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct MusicFree {
    void operator()(Mix_Music* music) const;
  };

  Mix_Chunk* chunk(const std::string& clip);
  void applyMusicVolume();

  std::filesystem::path assetsRoot_;
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
  std::unique_ptr<Mix_Music, MusicFree> music_;
  std::string musicClip_;
  bool musicLoop_ = false;
  bool musicPlaying_ = false;
  float musicVolume_ = 1.0f;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;
};

}  // namespace engine
