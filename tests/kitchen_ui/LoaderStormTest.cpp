// Leaving a level end for a scene that cannot be loaded, over and over: every failed load gives the
// controls back, and nothing the loader starts for it may stay behind.

#include <gtest/gtest.h>

#include <filesystem>

#include "KitchenUiFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LiveWork.h"
#include "kitchen/Table.h"
#include "kitchen/UiMAnager.h"

namespace kitchen_ui {
namespace {

const std::string kFail = "/Canvas/LevelFailOverlay/LevelFail";

struct StormCase {
  const char* control;  // of the level-failed dialog
  const char* missing;  // the scene it leads to, taken out of the assets
};

TEST(LoaderStorm, FailedLoadsLeaveNoRoutinesOrTweensBehind) {
  const StormCase cases[] = {
      {"Home", KitchenUi::kMapScene},
      {"Replay", KitchenUi::kKitchenScene},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    KitchenUi k;
    k.setPref("TotalEnergyOfTheGame", 1000);  // every replay goes for the kitchen itself
    k.play({.time = 60, .coins = 100});
    k.table().isGameCompleted = true;
    k.ui().failLevel();
    // The level's own sending is over once it is decided; what runs on is the interface's.
    k.table().stopAllRoutines();
    k.advance(1.0);
    const std::filesystem::path scene = k.t().assets() / "scenes" / (std::string(c.missing) + ".json");
    ASSERT_TRUE(std::filesystem::remove(scene));
    const engine::testing::LiveWork before = engine::testing::liveWork(k.world());

    // 300 taps, each in a frame of its own, counted right after it: the failure of one load comes
    // back in the next frame, which is the next tap's.
    const engine::testing::LiveWork peak = engine::testing::peakLiveWork(
        k.t(), 300, [&] { k.tap(kFail + "/" + c.control); }, 0);

    // At most the tips and the activation wait of the one load in progress.
    EXPECT_LE(peak.routines, before.routines + 2);
    EXPECT_LE(peak.calls, before.calls);
    EXPECT_LE(peak.tweens, before.tweens + 1);
    k.advanceFrames(1);
    EXPECT_EQ(engine::testing::liveWork(k.world()).routines, before.routines);
    EXPECT_FALSE(k.active("/Canvas/Loading"));
    EXPECT_TRUE(k.active(kFail));
    EXPECT_EQ(k.activeScene(), KitchenUi::kKitchenScene);
  }
}

TEST(LoaderStorm, AfterAFailedLoadTheTipsStopAndTheNextLoadShowsThemAgain) {
  KitchenUi k;
  k.play({.time = 60, .coins = 100});
  k.ui().tips = {"only tip"};
  k.ui().loadScene("No Such Scene");
  EXPECT_EQ(k.text("/Canvas/Loading/Tip"), "only tip");
  k.advance(0.2);
  ASSERT_FALSE(k.active("/Canvas/Loading"));
  k.ui().tips = {"other tip"};
  k.advance(5.0);
  EXPECT_EQ(k.text("/Canvas/Loading/Tip"), "only tip") << "a stopped tips routine changes nothing";

  k.ui().loadScene(KitchenUi::kMapScene);
  EXPECT_EQ(k.text("/Canvas/Loading/Tip"), "other tip");
  ASSERT_TRUE(k.finishLoad());
  EXPECT_EQ(k.activeScene(), KitchenUi::kMapScene);
}

}  // namespace
}  // namespace kitchen_ui
