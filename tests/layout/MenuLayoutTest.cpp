// The splash and the main menu as the player meets them: every text fits, reads, and stays on
// the screen.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/testing/TestWorld.h"
#include "meta/MainMenu.h"
#include "meta/MainMenuUI.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

// One world goes from the splash to the menu and on to loading, so each state starts from what the
// previous step left.
TEST(MenuLayoutTest, SplashAndEveryStateOfTheMainMenuLayOutCleanly) {
  // Reset here as well as at the end, because a failed ASSERT or a skip returns before the last
  // line.
  AnalyticsManager::resetForTests();
  engine::testing::TestWorld t;
  layout_test::ScreenChecker checker;
  if (!checker.probe().hasFont()) GTEST_SKIP() << "no font to measure texts with";
  // The rays turn behind the logo, past the screen's edges.
  checker.options.bleeds = {"/Splash/Rays"};
  ASSERT_TRUE(t.loadScene("Splash"));
  t.advance(1.0);
  checker.expectClean(t.world(), "splash");

  ASSERT_TRUE(t.loadScene("Main Menu"));
  t.advance(1.2);
  checker.expectClean(t.world(), "menu with the consent");
  // Answered through the button itself, so the test stops if it cannot be tapped.
  ASSERT_TRUE(t.tap("/Menu/Consent Holder/Consent/Accept"));
  t.advance(1.5);
  checker.expectClean(t.world(), "menu");

  // Looked up after the second load, since both components belong to the menu scene.
  auto* ui = t.component<MainMenuUI>("/Menu");
  auto* menu = t.component<MainMenu>("/Menu");
  ASSERT_TRUE(ui && menu);
  ui->clickOnSettingsButton();
  t.advance(0.5);
  checker.expectClean(t.world(), "settings row");
  ui->showClickedDialogue(t.find("/Menu/Dialogs Holder/Help"));
  t.advance(0.6);
  checker.expectClean(t.world(), "help");
  menu->clickOnConstactSupport();
  t.advance(0.8);
  // A scene name that is not built keeps the menu in place, and the check follows without
  // advancing time, so it sees the screen just as the call leaves it.
  menu->supportScene = "Support Screen Not Built";
  menu->openSupportScreen();
  checker.expectClean(t.world(), "contact support");
  ui->clickOnCrossOfDialogues(t.find("/Menu/Dialogs Holder/Support"));
  t.advance(0.6);
  t.back();
  t.advance(0.6);
  checker.expectClean(t.world(), "exit dialog");
  ui->clickOnPlayOn();
  t.advance(0.6);
  // Play comes last because it starts leaving the menu that the earlier steps need.
  menu->clickOnPlayButton();
  t.advance(3.0);
  checker.expectClean(t.world(), "loading");
  AnalyticsManager::resetForTests();
}

}  // namespace
