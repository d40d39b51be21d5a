/*
 * Plays one-shot effects and a single music track through SDL_mixer. open starts the audio
 * subsystem and the device before an object exists, and the destructor takes both down again after
 * releasing the sounds. Every clip name goes through locate to become a file; effects are then
 * kept in chunks_, while music_ holds one track at a time. For music, setMusic loads the track and
 * playMusic starts it. Volume and mute are stored apart and meet in applyMusicVolume.
 */
#include "engine/render/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/services/LogText.h"
#include "engine/services/SilentAudioBackend.h"
#include "engine/services/TextResources.h"

namespace engine {
namespace {

constexpr int kEffectsGroup = 1;

// Maps 0..1 onto mixer's integer range, so 0.5 becomes 64 of 128. The negated test also turns NaN
// into silence, and values above 1 are capped.
int mixVolume(float volume) {
  if (!(volume > 0.0f)) return 0;
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlAudioBackend::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlAudioBackend::MusicFree::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

// Until the object exists, each failing step has to undo the earlier ones by hand; after that the
// destructor does it. The object is therefore made only once the device is open.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::filesystem::path assetsRoot) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logError("no audio (", SDL_GetError(), "); playing silently");
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logError("no audio device (", Mix_GetError(), "); playing silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto backend = std::make_unique<SdlAudioBackend>(Key{}, std::move(assetsRoot));
  Mix_AllocateChannels(kEffectChannels);
  // Puts all the effect channels, 0 to 15, in one group, so that playEffect can ask for a free or
  // the oldest one and stopEffects can halt them together.
  Mix_GroupChannels(0, kEffectChannels - 1, kEffectsGroup);
  return backend;
}

std::unique_ptr<AudioBackend> SdlAudioBackend::openOrSilent(std::filesystem::path assetsRoot) {
  if (auto backend = open(std::move(assetsRoot))) return backend;
  return std::make_unique<SilentAudioBackend>();
}

// Public so that std::make_unique can call it, while the private Key keeps construction inside the
// class, where open has already started the mixer.
SdlAudioBackend::SdlAudioBackend(Key, std::filesystem::path assetsRoot)
    : assetsRoot_(std::move(assetsRoot)) {}

SdlAudioBackend::~SdlAudioBackend() {
  // The order matters: playback stops first, then the chunks and the track are freed, and the
  // device closes last. Left to the member destructors, the sounds would be freed after
  // Mix_CloseAudio.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  chunks_.clear();
  music_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Tries the assets root first and sounds/ second. For "coin" that is coin.ogg, .wav, .mp3 and
// .flac in the root, then the same four in sounds/. A name with a slash is looked for in the root
// only. Empty names and those safeName rejects give no file.
std::optional<std::filesystem::path> SdlAudioBackend::locate(const std::string& clip) const {
  if (clip.empty() || !TextResources::safeName(clip)) return std::nullopt;
  std::vector<std::filesystem::path> bases{assetsRoot_ / clip};
  if (clip.find('/') == std::string::npos) bases.push_back(assetsRoot_ / "sounds" / clip);
  std::error_code ec;
  for (const auto& base : bases) {
    // A name that already carries an extension may be the file itself. The error_code overload
    // makes a failed lookup count as not found instead of throwing.
    if (base.has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : {".ogg", ".wav", ".mp3", ".flac"}) {
      std::filesystem::path file = base;
      // Appends rather than replaces, so a name such as "step.2" becomes "step.2.ogg".
      file += ext;
      if (std::filesystem::is_regular_file(file, ec)) return file;
    }
  }
  return std::nullopt;
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& clip) {
  // The entry is made before loading and stays null when loading fails. Later calls find it, so a
  // bad clip is neither searched for nor logged again.
  auto [it, fresh] = chunks_.try_emplace(clip);
  if (fresh) {
    if (const auto file = locate(clip)) {
      it->second.reset(Mix_LoadWAV(file->string().c_str()));
      if (!it->second) logError("sound '", logText(clip), "' cannot be read: ", Mix_GetError());
    } else {
      logError("sound '", logText(clip), "' not found below ", assetsRoot_.string());
    }
  }
  return it->second.get();
}

void SdlAudioBackend::playEffect(const std::string& clip, float volume) {
  // Tested before chunk, so a muted effect does not load its file either.
  if (effectsMuted_) return;
  Mix_Chunk* sound = chunk(clip);
  if (!sound) return;
  int channel = Mix_GroupAvailable(kEffectsGroup);
  if (channel < 0) {
    // With no free channel, the effect that started longest ago gives up its place.
    channel = Mix_GroupOldest(kEffectsGroup);
    if (channel >= 0) Mix_HaltChannel(channel);
  }
  if (channel < 0) return;
  // A channel keeps the volume of its previous effect, so it is set before the new one starts.
  Mix_Volume(channel, mixVolume(volume));
  Mix_PlayChannel(channel, sound, 0);
}

void SdlAudioBackend::stopEffects() { Mix_HaltGroup(kEffectsGroup); }

// Leaves the new track stopped until playMusic. The clip name is stored even when it cannot be
// loaded, so musicClip still returns what was asked for.
void SdlAudioBackend::setMusic(const std::string& clip, bool loop) {
  // The track has to stop before music_ lets go of it.
  Mix_HaltMusic();
  music_.reset();
  musicPlaying_ = false;
  musicClip_ = clip;
  musicLoop_ = loop;
  if (clip.empty()) return;
  if (const auto file = locate(clip)) {
    music_.reset(Mix_LoadMUS(file->string().c_str()));
    if (!music_) logError("music '", logText(clip), "' cannot be read: ", Mix_GetError());
  } else {
    logError("music '", logText(clip), "' not found below ", assetsRoot_.string());
  }
}

void SdlAudioBackend::playMusic() {
  // Set even without a loaded track: a missing clip then counts as playing silence, and
  // musicPlaying returns true until stopMusic or setMusic.
  musicPlaying_ = true;
  if (!music_) return;
  applyMusicVolume();
  // -1 repeats until halted, 0 plays the track once.
  Mix_PlayMusic(music_.get(), musicLoop_ ? -1 : 0);
}

void SdlAudioBackend::stopMusic() {
  musicPlaying_ = false;
  Mix_HaltMusic();
}

void SdlAudioBackend::setMusicVolume(float volume) {
  // NaN needs its own case because std::clamp would pass it through.
  musicVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  applyMusicVolume();
}

// Only the volume changes, so a muted track runs on and is heard from its current position when
// unmuted.
void SdlAudioBackend::setMusicMuted(bool muted) {
  musicMuted_ = muted;
  applyMusicVolume();
}

void SdlAudioBackend::setEffectsMuted(bool muted) {
  effectsMuted_ = muted;
  // Effects are cut off, unlike the music, and do not come back on unmuting.
  if (muted) Mix_HaltGroup(kEffectsGroup);
}

bool SdlAudioBackend::musicPlaying() const {
  if (!musicPlaying_) return false;
  // A track that does not loop is over once mixer has stopped it.
  if (music_ && !musicLoop_ && Mix_PlayingMusic() == 0) return false;
  return true;
}

// Muting leaves musicVolume_ untouched, so the chosen level returns afterwards.
void SdlAudioBackend::applyMusicVolume() { Mix_VolumeMusic(musicMuted_ ? 0 : mixVolume(musicVolume_)); }

}  // namespace engine
