/*
 * Plays generated silent WAV files through the SDL audio backend and checks clip lookup, music
 * state, effects and error logging. The fixture writes the clips into a temporary assets folder
 * and opens the backend on it, so each test asks by clip name and reads the state back. What is
 * heard is never checked, only what the backend reports and logs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "RenderTestSupport.h"
#include "engine/render/SdlAudioBackend.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

// A mono 16-bit WAV of silence lasting `seconds`.
std::string wav(double seconds) {
  const std::uint32_t rate = 22050;
  // The cast cuts off a fraction of a sample: 0.05 s gives 1102.5, so 1102 samples and 2204 data
  // bytes.
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto u16 = [&](std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
  };
  out += "RIFF";
  // Counts the bytes after this field: 36 of remaining header plus the data. For 0.2 s that is
  // 4410 samples, so 36 + 8820 = 8856.
  u32(36 + samples * 2);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(samples * 2);
  out.append(samples * 2, '\0');
  return out;
}

class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    render_test::useOffscreenDrivers();
    assets.write("sounds/coin.wav", wav(0.2));
    assets.write("sounds/theme.wav", wav(1.0));
    assets.write("sounds/blip.wav", wav(0.05));
    audio = SdlAudioBackend::open(assets.path());
    // A skip in SetUp keeps the test body from running, so the tests use audio without a null
    // check.
    if (!audio) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
  }

  // Declared before audio and so destroyed after it: the folder outlives the backend that reads
  // from it.
  test::TempDir assets;
  std::unique_ptr<SdlAudioBackend> audio;
};

TEST_F(SdlAudioBackendTest, ClipNamesMapToFilesBelowTheAssets) {
  EXPECT_EQ(audio->locate("sounds/coin"), assets.path() / "sounds/coin.wav");
  EXPECT_EQ(audio->locate("coin"), assets.path() / "sounds/coin.wav");
  EXPECT_EQ(audio->locate("sounds/coin.wav"), assets.path() / "sounds/coin.wav");
  for (const char* bad : {"", "sounds/none", "../sounds/coin", "/etc/passwd", "sounds\\coin"}) {
    EXPECT_FALSE(audio->locate(bad)) << bad;
  }
}

TEST_F(SdlAudioBackendTest, MusicStateFollowsTheEngineContract) {
  audio->setMusic("sounds/theme", true);
  EXPECT_EQ(audio->musicClip(), "sounds/theme");
  EXPECT_FALSE(audio->musicPlaying());
  audio->playMusic();
  EXPECT_TRUE(audio->musicPlaying());
  audio->setMusicMuted(true);  // muted music plays on, unheard
  EXPECT_TRUE(audio->musicPlaying());
  audio->setMusic("sounds/coin", false);  // a new track stops the old
  EXPECT_FALSE(audio->musicPlaying());
  audio->playMusic();
  audio->stopMusic();
  EXPECT_FALSE(audio->musicPlaying());
}

TEST_F(SdlAudioBackendTest, ATrackThatDoesNotLoopEndsByItself) {
  audio->setMusic("sounds/blip", false);
  audio->playMusic();
  bool ended = false;
  // Polls for at least 3 s in all, far longer than the 0.05 s clip, but leaves as soon as the
  // track has ended.
  for (int i = 0; i < 300 && !ended; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ended = !audio->musicPlaying();
  }
  EXPECT_TRUE(ended);
}

TEST_F(SdlAudioBackendTest, EffectsOverlapPastTheChannelCountAndMissingClipsAreLoggedOnce) {
  for (int i = 0; i < SdlAudioBackend::kEffectChannels * 2; ++i) audio->playEffect("sounds/coin", 0.5f);
  audio->setEffectsMuted(true);
  audio->playEffect("sounds/coin", 1.0f);
  audio->setEffectsMuted(false);
  audio->stopEffects();

  // Capturing starts after the valid clips, so the count below covers only the absent one.
  test::LogCapture log;
  audio->playEffect("sounds/absent", 1.0f);
  audio->playEffect("sounds/absent", 1.0f);
  audio->setMusic("sounds/absent", true);
  audio->playMusic();  // silence, but the state says what the game asked for
  EXPECT_TRUE(audio->musicPlaying());
  ASSERT_EQ(log.errors().size(), 2u) << log.joined();
  EXPECT_TRUE(log.mentions("sound 'sounds/absent' not found"));
  EXPECT_TRUE(log.mentions("music 'sounds/absent' not found"));
}

}  // namespace
}  // namespace engine
