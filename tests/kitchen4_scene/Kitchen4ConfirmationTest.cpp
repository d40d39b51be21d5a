// A confirmed quit or restart that cannot leave the kitchen (no energy, and the level map not there
// to go to) must not leave the player on a confirmation whose answers do nothing.
#include <gtest/gtest.h>

#include "Kitchen4Fixture.h"
#include "kitchen/UiMAnager.h"

namespace kitchen4 {
namespace {

constexpr const char* kEnergy = "/Canvas/Dialogs/Energy Overlay/Energy";

TEST_F(Kitchen4WithoutMap, AConfirmationThatCannotLeaveTheKitchenAnswersAgain) {
  ASSERT_TRUE(open(7, 1));
  auto* ui = t.component<UiMAnager>("/Canvas/UI");
  ASSERT_NE(ui, nullptr);
  t.prefs().setInt(GameConstants::totalEnergy, 0);  // a fresh save: the restart goes to the map
  t.advanceGame(4.0);
  ui->clickOnPauseButton();
  t.advance(1.0);
  ui->clickOnRestartButton();
  t.advance(1.5);
  ASSERT_TRUE(t.tap(std::string(kEnergy) + "/Yes Button"));
  t.advance(5.0);

  EXPECT_TRUE(t.find(kEnergy)->activeInHierarchy());
  EXPECT_FALSE(t.find("/Canvas/Loading")->activeSelf());
  EXPECT_EQ(t.world().timeScale(), 0.0f) << "the level stays frozen under the confirmation";

  ASSERT_TRUE(t.tap(std::string(kEnergy) + "/No Button"));
  t.advance(1.0);
  EXPECT_FALSE(t.find(kEnergy)->activeInHierarchy());
  EXPECT_EQ(t.world().timeScale(), 1.0f);
  EXPECT_FALSE(ui->isEscapedPressed);
}

}  // namespace
}  // namespace kitchen4
