#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioBackend;
class AudioSource;
class SilentAudioBackend;
}  // namespace engine

// The effect clips set on the scene: lists play a uniformly random entry, single clips themselves.
#define PANQUETTE_SOUND_CLIP_LISTS(X)                                                                      \
  X(levelComplete)                                                                                         \
  X(levelFail)                                                                                             \
  X(popUp) X(popDown) X(buttons) X(coinsAdd) X(coinsSubtract) X(clock) X(customerEnter) X(customerLeave)   \
      X(sparckles) X(maleWaiting) X(maleHappy) X(maleAngry) X(femaleWaiting) X(femaleHappy) X(femaleAngry) \
          X(itemUnlock) X(trash) X(itemPlaced)
#define PANQUETTE_SOUND_SINGLE_CLIPS(X)                                                                    \
  X(coinsCount)                                                                                            \
  X(coinsThrough)                                                                                          \
  X(wrongPick) X(orderServe) X(itemRecieve) X(orderGoing) X(comboActive) X(powerUpActive) X(upgradeItem)   \
      X(levelButtonAppear) X(itemTap) X(itemThrow) X(placePlate) X(itemPick) X(cakeOrPiePlace) X(itemCook) \
          X(itemBurnt) X(grilling) X(boiling) X(frying) X(fryingComplete) X(steamer) X(juiceMaking)        \
              X(pouring) X(saucePouring) X(mixSalad) X(machinePress) X(oven) X(ovenDoorOpen)               \
                  X(ovenDoorClose) X(spining) X(spinStoped)

// One operation per effect: (operation, clip field). loadOrderSound, which plays the first entry of
// popUp, is declared on its own.
#define PANQUETTE_SOUND_EFFECTS(X)                                                                           \
  X(levelCompleteSound, levelComplete)                                                                       \
  X(levelFailSound, levelFail)                                                                               \
  X(popUpSound, popUp) X(popDownSound, popDown) X(buttonSound, buttons) X(coinsAddSound, coinsAdd) X(        \
      coinsSubtractSound, coinsSubtract) X(coinsCountSound, coinsCount) X(coinsThroughSound, coinsThrough)   \
      X(clockSound, clock) X(customerEnterSound, customerEnter) X(customerLeaveSound, customerLeave) X(      \
          sparckleSound, sparckles) X(maleWaitingSound, maleWaiting) X(maleHappySound, maleHappy)            \
          X(maleAngrySound, maleAngry) X(femaleWaitingSound, femaleWaiting) X(femaleHappySound, femaleHappy) \
              X(femaleAngrySound, femaleAngry) X(wrongPickSound, wrongPick) X(orderServeSound, orderServe)   \
                  X(itemRecieveSound, itemRecieve) X(orderGoingSound, orderGoing)                            \
                      X(comboActiveSound, comboActive) X(powerUpActiveSound, powerUpActive) X(               \
                          upgradeItemSound, upgradeItem) X(itemUnlockSound, itemUnlock)                      \
                          X(levelButtonAppearSound, levelButtonAppear) X(itemTapSound, itemTap) X(           \
                              itemThrowSound, itemThrow) X(trashSound, trash) X(placePlateSound, placePlate) \
                              X(itemPlacedSound, itemPlaced) X(itemPickSound, itemPick)                      \
                                  X(cakeOrPiePlaceSound, cakeOrPiePlace) X(itemCookSound, itemCook) X(       \
                                      itemBurntSound, itemBurnt) X(grillingSound, grilling)                  \
                                      X(boilingSound, boiling) X(fryingSound, frying)                        \
                                          X(fryingCompleteSound, fryingComplete) X(steamerSound, steamer) X( \
                                              juiceMakingSound, juiceMaking) X(pouringSound, pouring)        \
                                              X(saucePouringSound, saucePouring) X(saladMixSound, mixSalad)  \
                                                  X(machinePressSound, machinePress) X(ovenSound, oven)      \
                                                      X(ovenDoorOpenSound, ovenDoorOpen)                     \
                                                          X(ovenDoorCloseSound, ovenDoorClose)               \
                                                              X(spiningSound, spining)                       \
                                                                  X(spinStopedSound, spinStoped)

// The sound service singleton, kept for the whole run: one effects source that plays every effect
// one-shot and one music source for the current track, over the world's audio backend. Clips are
// asset names set on the scene. "SoundStatus" and "MusicStatus" (absent = 1) mute them.
//
// Lifecycle: awake claims `_instance` (a later copy destroys its own object) and creates the two
// sources; the sources start enabled, and the main menu puts them into the stored state.
class SoundManager : public engine::Component {
 private:
  // Declared first so it outlives the sources that may play over it.
  std::unique_ptr<engine::SilentAudioBackend> fallbackBackend_;

 public:
  static engine::Ref<SoundManager> _instance;

  SoundManager();
  ~SoundManager() override;

  // Null until awake.
  std::unique_ptr<engine::AudioSource> soundAudioSource;
  std::unique_ptr<engine::AudioSource> musicAudioSource;

  // Scene settings.
  std::vector<std::string> gamePlayMusic;  // kitchen music by restaurant number 0 to 3
  std::string mainMenuMusic;
  std::string levelSelectionMusic;
  float soundVolume = 1.0f;
  float musicVolume = 1.0f;
  bool musicLoop = true;
#define PANQUETTE_CLIP_LIST(name) std::vector<std::string> name;
  PANQUETTE_SOUND_CLIP_LISTS(PANQUETTE_CLIP_LIST)
#undef PANQUETTE_CLIP_LIST
#define PANQUETTE_SINGLE_CLIP(name) std::string name;
  PANQUETTE_SOUND_SINGLE_CLIPS(PANQUETTE_SINGLE_CLIP)
#undef PANQUETTE_SINGLE_CLIP

  void awake() override;
  void visitFields(engine::FieldVisitor& v) override;

  // Music: the clip becomes the music source's track, then playMusic.
  void changeTrack(const std::string& track);
  // Starts the track from its beginning and enables the source, only while "MusicStatus" is 1.
  void playMusic();
  // Disables the music source; the setting is not touched.
  void stopMusic();
  // Enables the effects source, only while "SoundStatus" is 1.
  void playSound();
  // Disables the effects source, which silences every later effect.
  void stopSound();

  // Effects, each played once on the effects source at the given volume (0 to 1).
  void loadOrderSound(float volume);
#define PANQUETTE_EFFECT(operation, clip) void operation(float volume);
  PANQUETTE_SOUND_EFFECTS(PANQUETTE_EFFECT)
#undef PANQUETTE_EFFECT

 private:
  void play(const std::string& clip, const char* fieldName, float volume);
  void play(const std::vector<std::string>& clips, const char* fieldName, float volume);
  int statusOf(const std::string& key) const;
};
