// A replay from the level end costs one energy only when it actually leaves for a scene.
#include <gtest/gtest.h>

#include "Kitchen4Fixture.h"
#include "engine/scene/SceneManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/UiMAnager.h"

namespace kitchen4 {
namespace {

int storedEnergy(engine::testing::TestWorld& t) { return t.prefs().getInt(GameConstants::totalEnergy, 0); }

GameComplete* levelEnd(engine::testing::TestWorld& t) {
  return t.world().sceneRoot().getComponentInChildren<GameComplete>(true);
}

// With one energy left the replay goes to the level map, which this build lacks.
TEST_F(Kitchen4WithoutMap, ReplayTapsWhoseLoadFailsCostNoEnergy) {
  ASSERT_TRUE(open(1, 1));
  auto* ui = t.component<UiMAnager>("/Canvas/UI");
  GameComplete* end = levelEnd(t);
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(end, nullptr);
  ui->failLevel();
  t.advance(1.0);
  t.prefs().setInt(GameConstants::totalEnergy, 1);

  for (int tap = 0; tap < 4; ++tap) {
    end->clickOnReplay();
    EXPECT_NE(ui->operation, nullptr) << "tap " << tap << " started no load";
    t.advance(5.0);
    EXPECT_EQ(storedEnergy(t), 1) << "after tap " << tap;
  }
  EXPECT_EQ(t.scenes().activeSceneName(), "Kitchen 4");
  EXPECT_EQ(ui->operation, nullptr);
}

TEST_F(Kitchen4, ASuccessfulReplayCostsExactlyOneEnergyWhateverTheTaps) {
  ASSERT_TRUE(open(1, 1));
  auto* ui = t.component<UiMAnager>("/Canvas/UI");
  GameComplete* end = levelEnd(t);
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(end, nullptr);
  ui->failLevel();
  t.advance(1.0);
  const int before = storedEnergy(t);
  ASSERT_GT(before, 1);

  engine::Ref<GameComplete> oldEnd(end);
  end->clickOnReplay();
  end->clickOnReplay();  // a double tap while the first replay is loading
  t.advance(5.0);

  EXPECT_FALSE(oldEnd) << "the kitchen was not reloaded";
  EXPECT_EQ(t.scenes().activeSceneName(), "Kitchen 4");
  EXPECT_EQ(storedEnergy(t), before - 1);
}

}  // namespace
}  // namespace kitchen4
