/*
 * Checks AudioSource in its two roles by comparing the exact calls it makes on a recording
 * backend. A music source holds one clip that can play, stop, loop and finish, while an effects
 * source fires overlapping one-shots that it does not track as playing. Setting a clip only stores
 * it, and the backend hears of it when play is called. Muting and disabling differ: muted music
 * goes on playing, but disabling stops it, and enabling again does not restart it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/services/AudioSource.h"
#include "engine/services/RecordingAudioBackend.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// The backend is declared first because members are built in order and both sources are
// constructed with it.
class AudioSourceTest : public ::testing::Test {
 protected:
  RecordingAudioBackend backend;
  AudioSource effects{backend, AudioSource::Role::Effects};
  AudioSource music{backend, AudioSource::Role::Music};
};

TEST_F(AudioSourceTest, MusicPlaysFromTheStartAndStops) {
  music.setClip("menu");
  music.setLoop(true);
  EXPECT_FALSE(music.isPlaying());
  music.play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(backend.musicClip(), "menu");
  EXPECT_TRUE(backend.musicLoop());
  // The clip is handed over again before playMusic, with no stopMusic in between.
  music.play();  // again: restarts from the beginning
  music.stop();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FALSE(backend.musicPlaying());
  EXPECT_EQ(backend.calls(),
            (Calls{"setMusic menu loop", "playMusic", "setMusic menu loop", "playMusic", "stopMusic"}));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldTrackAndAFinishedTrackIsNotPlaying) {
  music.setClip("menu");
  music.play();
  // Replacing the clip of a playing track sends stopMusic at once; setMusic kitchen follows only
  // with the next play.
  music.setClip("kitchen");
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(music.clip(), "kitchen");
  music.play();
  EXPECT_TRUE(music.isPlaying());
  backend.finishMusic();  // not looping: the track ends
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(backend.calls(),
            (Calls{"setMusic menu once", "playMusic", "stopMusic", "setMusic kitchen once", "playMusic"}));
}

TEST_F(AudioSourceTest, MutedMusicKeepsPlayingUnheard) {
  music.setClip("menu");
  music.play();
  music.setMute(true);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(backend.musicMuted());
  music.setMute(false);
  EXPECT_EQ(backend.calls(),
            (Calls{"setMusic menu once", "playMusic", "setMusicMuted on", "setMusicMuted off"}));
}

// How the sound service switches music off: the clip is kept, nothing plays until enabled and
// played, and then it starts from the beginning.
TEST_F(AudioSourceTest, DisabledMusicKeepsItsClipAndIgnoresPlay) {
  music.setClip("menu");
  music.play();
  music.setEnabled(false);
  EXPECT_FALSE(music.isPlaying());
  // Accepted while disabled without a backend call; the new clip shows up in the log at the first
  // play after enabling.
  music.setClip("map");
  music.play();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(backend.musicPlaying(), false);
  music.setEnabled(true);
  EXPECT_FALSE(music.isPlaying());
  music.play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(backend.calls(),
            (Calls{"setMusic menu once", "playMusic", "stopMusic", "setMusic map once", "playMusic"}));
}

TEST_F(AudioSourceTest, OneShotsOverlapAtSourceVolumeAndAreDroppedWhenMutedOrDisabled) {
  effects.setVolume(0.5f);
  effects.playOneShot("coin", 1.0f);
  // The one-shot's scale is multiplied by the source volume: 0.5 * 0.5 gives the 0.25 in the log.
  effects.playOneShot("coin", 0.5f);  // same frame: both sound
  effects.setClip("pop");
  // On an effects source play sends the clip as a one-shot at source volume, so isPlaying stays
  // false.
  effects.play();
  EXPECT_FALSE(effects.isPlaying());
  effects.setMute(true);
  effects.playOneShot("muted", 1.0f);
  effects.play();
  effects.setMute(false);
  // Disabling sends stopEffects, which accounts for the first of the two in the log; the second
  // comes from stop below.
  effects.setEnabled(false);
  effects.playOneShot("disabled", 1.0f);
  effects.setEnabled(true);
  effects.playOneShot("back", 1.0f);
  effects.stop();
  EXPECT_EQ(backend.calls(),
            (Calls{"playEffect coin 0.5", "playEffect coin 0.25", "playEffect pop 0.5", "setEffectsMuted on",
                   "setEffectsMuted off", "stopEffects", "playEffect back 0.5", "stopEffects"}));
  EXPECT_EQ(backend.effectClips(), (Calls{"coin", "coin", "pop", "back"}));
}

TEST_F(AudioSourceTest, VolumesAreClampedToTheUnitRange) {
  struct Case {
    float given, stored;
  };
  // NaN must be stored as 0: a NaN that got through would fail the comparisons below, since it
  // equals nothing, itself included.
  const Case cases[] = {{0.3f, 0.3f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}};
  for (const Case& c : cases) {
    music.setVolume(c.given);
    EXPECT_EQ(music.volume(), c.stored) << c.given;
    EXPECT_EQ(backend.musicVolume(), c.stored) << c.given;
  }
  effects.playOneShot("loud", 5.0f);
  effects.playOneShot("nan", std::nanf(""));
  EXPECT_EQ(backend.calls().end()[-2], "playEffect loud 1");
  EXPECT_EQ(backend.calls().back(), "playEffect nan 0");
}

}  // namespace
}  // namespace engine
