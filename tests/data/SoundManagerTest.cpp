/*
 * Checks which calls the sound service makes on a recording audio backend, so no sound is needed
 * to run it. The fixture fills some clip lists and clears the recording; each test then sets
 * preferences, calls the service and compares the recorded calls. Effects and music have separate
 * settings, and the service reads them when it is asked to play.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/SoundManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Audio.h"
#include "engine/testing/TestWorld.h"

namespace {

using Calls = std::vector<std::string>;

class Sound : public ::testing::Test {
 protected:
  Sound() {
    auto& object = t.world().createObject("Sound");
    auto service = std::make_unique<SoundManager>();
    service->buttons = {"ui/click-a", "ui/click-b", "ui/click-c"};
    service->popUp = {"ui/pop-first", "ui/pop-second"};
    service->coinsCount = "ui/coin-tick";
    service->comboActive = "kitchen/combo";
    service->mainMenuMusic = "music/menu";
    service->gamePlayMusic = {"music/t1", "music/t2", "music/t3", "music/t4"};
    sound = static_cast<SoundManager*>(&object.addComponent(std::move(service)));
    // Drops whatever was recorded during setup, so tests can compare the full list of calls.
    t.audio().clear();
  }
  engine::RecordingAudioBackend& audio() { return t.audio(); }

  engine::testing::TestWorld t;
  SoundManager* sound = nullptr;
};

TEST_F(Sound, EffectsAreOnOnAFreshInstallAndPlayAtTheVolumeGiven) {
  // Turning effects on plays nothing itself: the first recorded call is the coin tick.
  sound->playSound();
  sound->coinsCountSound(0.5f);
  sound->comboActiveSound(0.3f);
  sound->loadOrderSound(1.0f);
  EXPECT_EQ(audio().calls(), (Calls{"playEffect ui/coin-tick 0.5", "playEffect kitchen/combo 0.3",
                                    "playEffect ui/pop-first 1"}));
}

TEST_F(Sound, RandomEffectsPickEveryClipOfTheirList) {
  std::set<std::string> heard;
  // With even picks, the chance that 60 draws miss one of the three clips is below one in ten
  // billion.
  for (int i = 0; i < 60; ++i) sound->buttonSound(1.0f);
  for (const auto& clip : audio().effectClips()) heard.insert(clip);
  EXPECT_EQ(heard, (std::set<std::string>{"ui/click-a", "ui/click-b", "ui/click-c"}));
  EXPECT_EQ(audio().effectClips().size(), 60u);
}

TEST_F(Sound, StoppedEffectsStaySilentAndTheSettingKeepsThemOff) {
  sound->stopSound();
  sound->buttonSound(1.0f);
  // With the setting at 0, playSound does not undo stopSound. Only the effect after the setting
  // returns to 1 is recorded.
  t.prefs().setInt(GameConstants::soundStatus, 0);
  sound->playSound();
  sound->buttonSound(1.0f);
  t.prefs().setInt(GameConstants::soundStatus, 1);
  sound->playSound();
  sound->coinsCountSound(1.0f);
  EXPECT_EQ(audio().effectClips(), (Calls{"ui/coin-tick"}));
}

TEST_F(Sound, MusicOffKeepsTheTrackAndStartsItFromTheBeginningWhenSwitchedOn) {
  t.prefs().setInt(GameConstants::musicStatus, 0);
  sound->changeTrack(sound->gamePlayMusic[3]);
  // The source remembers the track although the backend has heard nothing yet; playMusic later
  // hands it over before starting it.
  EXPECT_EQ(sound->musicAudioSource->clip(), "music/t4");
  EXPECT_TRUE(audio().calls().empty());
  EXPECT_FALSE(audio().musicPlaying());

  t.prefs().setInt(GameConstants::musicStatus, 1);
  sound->playMusic();
  EXPECT_EQ(audio().calls(), (Calls{"setMusic music/t4 loop", "playMusic"}));
  sound->stopMusic();
  EXPECT_FALSE(audio().musicPlaying());
  // Stopping the music leaves the player's setting alone.
  EXPECT_EQ(t.prefs().getInt(GameConstants::musicStatus), 1);
}

TEST_F(Sound, ChangingTheTrackWhileMusicIsOnPlaysTheNewOne) {
  // No preference is set here, so music counts as on by default.
  sound->changeTrack(sound->mainMenuMusic);
  sound->changeTrack(sound->gamePlayMusic[0]);
  EXPECT_TRUE(audio().musicPlaying());
  EXPECT_EQ(audio().musicClip(), "music/t1");
}

TEST_F(Sound, AnEffectWithoutClipsPlaysNothing) {
  // The fixture leaves the clips of these two effects unset.
  sound->trashSound(1.0f);
  sound->itemCookSound(1.0f);
  EXPECT_TRUE(audio().calls().empty());
}

TEST_F(Sound, ALaterServiceDestroysItselfAndTheFirstKeepsPlaying) {
  sound->changeTrack(sound->mainMenuMusic);
  auto& second = t.world().createObject("Sound 2").addComponent<SoundManager>();
  // A handle, because the component is gone after the next frame and a plain reference would
  // dangle.
  engine::Ref<SoundManager> secondRef(second);
  t.advanceFrames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(SoundManager::_instance.get(), sound);
  EXPECT_TRUE(audio().musicPlaying());
  EXPECT_EQ(audio().musicClip(), "music/menu");
}

}  // namespace
