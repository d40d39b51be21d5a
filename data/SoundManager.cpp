/*
 * Plays the game's music and effects through two audio sources that awake creates over the world's
 * backend. Each effect operation is generated from the header's macro and ends in one of the two
 * play overloads, while music goes through changeTrack and playMusic. The stored status settings
 * are consulted only when a source is to be enabled or music started; single effects do not read
 * them and depend on the enabled state of their source. Before awake both sources are null and the
 * operations play nothing.
 */
#include "data/SoundManager.h"

#include "data/GameConstants.h"
#include "data/GamePreferences.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"

engine::Ref<SoundManager> SoundManager::_instance;

PANQUETTE_REGISTER_COMPONENT(SoundManager);
PANQUETTE_REGISTER_METHOD(SoundManager, playMusic);
PANQUETTE_REGISTER_METHOD(SoundManager, stopMusic);
PANQUETTE_REGISTER_METHOD(SoundManager, playSound);
PANQUETTE_REGISTER_METHOD(SoundManager, stopSound);

// Defined here because the header only forward-declares the audio types, and destroying a
// unique_ptr needs the complete type.
SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::awake() {
  if (!engine::claimSingleton(_instance, *this)) return;
  engine::AudioBackend* backend = world().service<engine::AudioBackend>();
  if (!backend) {
    engine::logError("SoundManager: no audio backend is set; the game plays silently");
    // Held in a member because the sources keep playing over it after awake returns.
    fallbackBackend_ = std::make_unique<engine::SilentAudioBackend>();
    backend = fallbackBackend_.get();
  }
  soundAudioSource = std::make_unique<engine::AudioSource>(*backend, engine::AudioSource::Role::Effects);
  musicAudioSource = std::make_unique<engine::AudioSource>(*backend, engine::AudioSource::Role::Music);
  soundAudioSource->setVolume(soundVolume);
  musicAudioSource->setVolume(musicVolume);
  musicAudioSource->setLoop(musicLoop);
}

void SoundManager::visitFields(engine::FieldVisitor& v) {
  v("gamePlayMusic", gamePlayMusic);
  v("mainMenuMusic", mainMenuMusic);
  v("levelSelectionMusic", levelSelectionMusic);
  v("soundVolume", soundVolume);
  v("musicVolume", musicVolume);
  v("musicLoop", musicLoop);
// Each clip field is visited under its own name, so an entry added to a clip macro in the header
// is both declared and visited.
#define PANQUETTE_VISIT(name) v(#name, name);
  PANQUETTE_SOUND_CLIP_LISTS(PANQUETTE_VISIT)
  PANQUETTE_SOUND_SINGLE_CLIPS(PANQUETTE_VISIT)
#undef PANQUETTE_VISIT
}

int SoundManager::statusOf(const std::string& key) const {
  // A missing key counts as 1, so sound and music are on until a setting says otherwise.
  return GamePreferences::of(world()).getInt(key, 1);
}

void SoundManager::changeTrack(const std::string& track) {
  if (!musicAudioSource) return;
  // The clip is set even while music is muted, so a later playMusic starts the newest track.
  musicAudioSource->setClip(track);
  playMusic();
}

void SoundManager::playMusic() {
  // The setting is read at each call; changing it does not stop music that is already playing.
  if (!musicAudioSource || statusOf(GameConstants::musicStatus) != 1) return;
  musicAudioSource->setEnabled(true);
  musicAudioSource->play();
}

void SoundManager::stopMusic() {
  if (musicAudioSource) musicAudioSource->setEnabled(false);
}

void SoundManager::playSound() {
  if (soundAudioSource && statusOf(GameConstants::soundStatus) == 1) soundAudioSource->setEnabled(true);
}

void SoundManager::stopSound() {
  if (soundAudioSource) soundAudioSource->setEnabled(false);
}

void SoundManager::play(const std::string& clip, const char* fieldName, float volume) {
  if (!soundAudioSource) return;
  if (clip.empty()) {
    engine::logDebug("SoundManager: no clip set for ", fieldName);
    return;
  }
  soundAudioSource->playOneShot(clip, volume);
}

void SoundManager::play(const std::vector<std::string>& clips, const char* fieldName, float volume) {
  // Must come first, since index 0 below is valid only for a list with entries.
  if (clips.empty()) {
    engine::logDebug("SoundManager: no clips set for ", fieldName);
    return;
  }
  int index = 0;
  if (auto* random = world().service<engine::Random>()) {
    // The upper bound must be exclusive: three clips need an index from 0 to 2.
    index = random->range(0, static_cast<int>(clips.size()));
  } else {
    engine::logError("SoundManager: no random source is set; playing the first clip of ", fieldName);
  }
  play(clips[static_cast<std::size_t>(index)], fieldName, volume);
}

void SoundManager::loadOrderSound(float volume) {
  if (popUp.empty()) {
    engine::logDebug("SoundManager: no clips set for popUp");
    return;
  }
  // Takes the first entry without a random draw, unlike popUpSound, which picks from the same
  // list.
  play(popUp.front(), "popUp", volume);
}

// The type of the clip field selects the overload: trash is a list and gets a random entry, oven
// is a single clip and plays itself. The field's name is passed along for the log.
#define PANQUETTE_EFFECT(operation, clip) \
  void SoundManager::operation(float volume) { play(clip, #clip, volume); }
PANQUETTE_SOUND_EFFECTS(PANQUETTE_EFFECT)
#undef PANQUETTE_EFFECT
