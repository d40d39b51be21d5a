/*
 * Drives GameApp through its public calls: it starts scenes, taps by path or by point, runs
 * frames, then reads back scene dumps, world services and stored preferences. Every app gets a
 * temporary data folder, so no test sees another's save. The DemoScene fixture has the demo scene
 * running before each of its tests, while the others build the app themselves and mostly start no
 * scene, because the services exist as soon as the app is constructed. What shapes an app, such as
 * its seed or PANQUETTE_CLOCK, has to be set before that construction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/AppSession.h"
#include "app/GameApp.h"
#include "app/demo/DemoBoard.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/AppLifecycle.h"
#include "engine/services/Random.h"
#include "engine/services/ShiftedClock.h"
#include "engine/services/SystemClock.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "platform/RecordingNotificationScheduler.h"
#include "services/notifications/EnergyRestoredNotice.h"
#include "tests/engine/services/ScopedEnv.h"

namespace app {
namespace {

using engine::test::TempDir;

GameApp::Config configIn(const TempDir& save, std::uint64_t seed = 1) {
  GameApp::Config config;
  config.dataDir = save.path();
  config.seed = seed;
  return config;
}

class DemoScene : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(game.start(std::string(GameApp::kDemoScene), error)) << error;
  }

  // Looks the object up afresh on each call and dereferences the result unchecked, so the demo
  // scene must be running.
  std::string counter() { return game.world().find("/Demo/Counter")->getComponent<engine::Text>()->text(); }

  // Declared before game because configIn(save) reads it while game is constructed; members are
  // destroyed in reverse order, so it also outlives the app.
  TempDir save;
  GameApp game{configIn(save)};
};

TEST_F(DemoScene, TheButtonCountsTapsAndSetsThePancakesJumping) {
  EXPECT_EQ(counter(), "Taps: 0");
  ASSERT_TRUE(game.tap("/Demo/TapButton"));
  EXPECT_EQ(counter(), "Taps: 1");

  engine::GameObject* pancakes = game.world().find("/Demo/Pancakes");
  // At 60 frames a second this is 6 frames: long enough for the tween to move the scale, too short
  // for it to finish.
  game.advance(0.1);
  EXPECT_GT(std::fabs(pancakes->localScale().x - 1.0f), 0.01f);  // the jump's tween is under way
  EXPECT_TRUE(pancakes->getComponent<engine::ParticleEffect>()->isPlaying());
  EXPECT_TRUE(pancakes->getComponent<engine::Animator>()->isTriggerSet("Jump"));
  // Now 1.1 seconds after the tap, the tween has brought the scale back to 1 and the particles
  // have stopped by themselves.
  game.advance(1.0);
  EXPECT_FLOAT_EQ(pancakes->localScale().x, 1.0f);
  EXPECT_FALSE(pancakes->getComponent<engine::ParticleEffect>()->isPlaying());

  // A click on the button's rectangle goes the same way, through the hit test.
  game.tapAt({-200.0f, -560.0f});
  EXPECT_EQ(counter(), "Taps: 2");
  // Clicks elsewhere and the back key do not count.
  game.tapAt({0.0f, 300.0f});
  game.back();
  EXPECT_EQ(counter(), "Taps: 2");

  // By now one tap by path and one by point have counted, so the board's own field must agree with
  // the label's 2. The board is read as the second component of /Demo, so reordering that object's
  // components breaks the index.
  const auto board = game.dump("/Demo");
  ASSERT_TRUE(board);
  EXPECT_EQ((*board)["components"][1]["type"], "DemoBoard");
  EXPECT_EQ((*board)["components"][1]["taps"], 2);
  // A path that names nothing gives an empty dump and a false tap, not an exception.
  EXPECT_FALSE(game.dump("/Demo/Nothing"));
  EXPECT_FALSE(game.tap("/Demo/Nothing"));
}

TEST_F(DemoScene, TheSceneClockStartsAtZeroAndAdvanceRunsWholeFrames) {
  // Frames are compared as a difference, so any that start() ran do not matter; the clock, in
  // contrast, must read exactly zero.
  const auto frames = game.world().time().frameCount();
  EXPECT_DOUBLE_EQ(game.world().time().time(), 0.0);
  game.advance(1.0);
  EXPECT_EQ(game.world().time().frameCount() - frames, 60);
  // 0.02 seconds is 1.2 frames at 60 a second, hence one.
  game.advance(0.02);  // rounds to one frame
  EXPECT_EQ(game.world().time().frameCount() - frames, 61);
  game.advance(0.0);
  EXPECT_EQ(game.world().time().frameCount() - frames, 61);
}

TEST(GameApp, TheFirstSceneCountsOnceItsFileExists) {
  TempDir assets, save;
  assets.write("scenes/build.json", R"({"scenes": ["First", "Second"]})");
  GameApp::Config config = configIn(save);
  config.assets = assets.path();
  GameApp game(std::move(config));
  // The build list already names First, but a listed scene without its file is not offered. The
  // same app is asked again after the write, so the answer has to follow the disk and not be fixed
  // at construction.
  EXPECT_EQ(game.firstScene(), std::nullopt);
  assets.write("scenes/First.json", R"({"objects": [{"name": "Hello"}]})");
  ASSERT_EQ(game.firstScene(), "First");

  std::string error;
  ASSERT_TRUE(game.start(*game.firstScene(), error)) << error;
  EXPECT_TRUE(game.world().find("/Hello"));
}

// The energy's notice is kept (and logged) by the desktop's stand-in, not skipped for want of one.
TEST(GameApp, NotificationRequestsAreKept) {
  TempDir save;
  GameApp game(configIn(save));
  ASSERT_TRUE(notifications::requestEnergyRestored(game.world()));
  // The cast gives null both for no service and for one of another type, so the assertion below
  // covers the two cases before the pointer is used.
  auto* scheduler =
      dynamic_cast<RecordingNotificationScheduler*>(game.world().service<NotificationScheduler>());
  ASSERT_NE(scheduler, nullptr);
  ASSERT_EQ(scheduler->pending().size(), 1u);
  EXPECT_EQ(scheduler->pending()[0].title, "Energy Restored");
  EXPECT_EQ(scheduler->pending()[0].delaySeconds, 600);
}

TEST(GameApp, AnUnknownSceneFailsToStartWithItsName) {
  TempDir save;
  GameApp game(configIn(save));
  std::string error;
  EXPECT_FALSE(game.start(std::string("Nowhere"), error));
  EXPECT_NE(error.find("Nowhere"), std::string::npos) << error;
}

TEST(GameApp, PreferencesLiveInTheDataFolderAcrossRuns) {
  TempDir save;
  {
    // The inner block ends the first app before the second opens the same folder. Nothing asks for
    // a save, so the value must be on disk by the time the app is gone.
    GameApp game(configIn(save));
    game.world().service<engine::PreferenceStore>()->setInt("TotalCoins", 250);
  }
  EXPECT_TRUE(std::filesystem::exists(save.path() / "prefs.db"));
  GameApp again(configIn(save));
  // The whole object is compared, so a key written by merely constructing an app would fail this
  // too.
  EXPECT_EQ(again.prefs(), (nlohmann::json{{"TotalCoins", 250}}));
}

TEST(GameApp, TheSeedFixesTheRandomSource) {
  // Separate folders leave the seed as the only thing the two apps are given in common.
  TempDir a, b;
  GameApp first(configIn(a, 42)), second(configIn(b, 42));
  for (int i = 0; i < 5; ++i) {
    // Each pass draws once from both sources, which keeps the two sequences in step.
    EXPECT_EQ(first.world().service<engine::Random>()->range(0, 1'000'000),
              second.world().service<engine::Random>()->range(0, 1'000'000));
  }
}

TEST(GameApp, EndingTheAppIsTheGamesQuit) {
  TempDir save;
  int quits = 0;
  // The subscription and the counter live outside the block so that they still exist while the app
  // is being destroyed, which is when Quit is sent.
  engine::Subscription subscription;
  {
    GameApp game(configIn(save));
    subscription = game.world().service<engine::AppLifecycle>()->subscribe([&](engine::AppEvent event) {
      if (event == engine::AppEvent::Quit) ++quits;
    });
  }
  EXPECT_EQ(quits, 1);
}

// Energy and notification timers can be tried on the real program: the wall clock is set by the
// config (the --clock flag) or, without it, by PANQUETTE_CLOCK; a bad variable leaves the device's
// clock and says so.
TEST(GameAppClock, TheWallClockCanBeSetFromOutside) {
  const std::int64_t start = *engine::WallClock::civilMilliseconds(2024, 5, 1, 12, 0);
  // Reads the clock through the app's own service, so the checks see what the game would see.
  auto now = [](GameApp& game) { return game.world().service<engine::WallClock>()->localMilliseconds(); };
  TempDir save;
  {
    engine::test::ScopedEnv env("PANQUETTE_CLOCK", "+30d");
    // The flag, as the command line hands it on, wins over the variable.
    AppOptions options;
    options.dataDir = save.path();
    options.clock = engine::ShiftedClock::parse("2024-05-01T12:00");
    int exitCode = 0;
    auto session = AppSession::prepare("panquette", options, exitCode);
    ASSERT_TRUE(session) << exitCode;
    GameApp game(session->takeConfig());
    // The clock runs on from the given time, so the reading may lie up to a minute after noon. Had
    // +30d won, it would fall far outside that window.
    EXPECT_GE(now(game), start);
    EXPECT_LT(now(game), start + 60'000);
  }
  {
    engine::test::ScopedEnv env("PANQUETTE_CLOCK", "+30d");
    GameApp game(configIn(save));
    const std::int64_t device = engine::SystemClock().localMilliseconds();
    // 30 days are 2,592,000,000 ms; the minute of tolerance covers the time between the two
    // readings.
    EXPECT_NEAR(static_cast<double>(now(game) - device), 30.0 * 86'400'000, 60'000.0);
  }
  {
    engine::test::ScopedEnv env("PANQUETTE_CLOCK", "tomorrow");
    // Set up before the app so that what is logged during its construction is captured.
    engine::test::LogCapture log;
    GameApp game(configIn(save));
    const std::int64_t device = engine::SystemClock().localMilliseconds();
    EXPECT_NEAR(static_cast<double>(now(game) - device), 0.0, 60'000.0);
    EXPECT_NE(log.joined().find("PANQUETTE_CLOCK='tomorrow'"), std::string::npos) << log.joined();
  }
}

}  // namespace
}  // namespace app
