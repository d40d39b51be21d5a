// Leaving the kitchen for a scene that cannot be loaded (here the level map) must not strand the
// player behind the loading panel.
#include <gtest/gtest.h>

#include "Kitchen4Fixture.h"
#include "engine/scene/SceneManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/UiMAnager.h"

namespace kitchen4 {
namespace {

TEST_F(Kitchen4WithoutMap, ALoadOfAMissingSceneHidesTheLoadingPanelAndKeepsTheKitchen) {
  ASSERT_TRUE(open(1, 1));
  auto* ui = t.component<UiMAnager>("/Canvas/UI");
  ASSERT_NE(ui, nullptr);
  ui->loadScene("Levels Upgrades 1.1");
  t.advance(5.0);
  EXPECT_FALSE(t.find("/Canvas/Loading")->activeSelf());
  EXPECT_EQ(t.scenes().activeSceneName(), "Kitchen 4");
}

}  // namespace
}  // namespace kitchen4

namespace kitchen4 {
namespace {

TEST_F(Kitchen4WithoutMap, TheLevelEndStaysUsableWhenTheMapCannotBeLoaded) {
  ASSERT_TRUE(open(1, 1));
  auto* ui = t.component<UiMAnager>("/Canvas/UI");
  auto* end = t.world().sceneRoot().getComponentInChildren<GameComplete>(true);
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(end, nullptr);
  end->clickOnHome();
  t.advance(5.0);
  EXPECT_EQ(ui->operation, nullptr);
  end->clickOnNext();  // not swallowed: the failed load gave the controls back
  EXPECT_NE(ui->operation, nullptr);
}

}  // namespace
}  // namespace kitchen4
