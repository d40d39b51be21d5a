// Every dialog and state of the restaurant-4 kitchen, checked as the player sees it: texts that fit
// their boxes, readable colours, nothing cut by the screen's edge, effects behind titles and
// buttons, and the tutorial's hand and target in sight.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "data/GameConstants.h"
#include "kitchen/GameComplete.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"

namespace kitchen4 {
namespace {

constexpr const char* kShop = "/Canvas/Dialogs/Shop Overlay/Shop";

class Kitchen4Layout : public Kitchen4 {
 protected:
  void SetUp() override {
    Kitchen4::SetUp();
    // Customers walk in from past the right edge and out past the left; the shop's curtains slide
    // off both sides.
    screen.options.bleeds = {"/Customers", std::string(kShop) + "/Curtain Left",
                             std::string(kShop) + "/Curtain Right"};
  }

  bool openKitchen(int level, int job) {
    if (!open(level, job)) return false;
    ui = t.component<UiMAnager>("/Canvas/UI");
    end = t.world().sceneRoot().getComponentInChildren<GameComplete>(true);
    if (!ui || !end) ADD_FAILURE() << "no in-level interface or level end";
    return ui && end;
  }

  void expectClean(const std::string& state) { screen.expectClean(t.world(), state); }

  layout_test::ScreenChecker screen;
  UiMAnager* ui = nullptr;
  GameComplete* end = nullptr;
};

TEST_F(Kitchen4Layout, ThePlayingKitchenWithCustomersAtTheCounter) {
  ASSERT_TRUE(openKitchen(7, 1));
  t.advanceGame(20.0);
  expectClean("playing");
}

TEST_F(Kitchen4Layout, PauseAndTheEnergyConfirmation) {
  ASSERT_TRUE(openKitchen(7, 1));
  t.advanceGame(4.0);
  ui->clickOnPauseButton();
  t.advance(1.0);
  ASSERT_TRUE(t.find("/Canvas/Dialogs/Pause Overlay/Pause")->activeInHierarchy());
  expectClean("pause");

  ui->clickOnExitButton();
  t.advance(1.5);
  ASSERT_TRUE(t.find("/Canvas/Dialogs/Energy Overlay/Energy")->activeInHierarchy());
  expectClean("energy confirmation");
}

TEST_F(Kitchen4Layout, BothContinueOffersAndTheShopTheyLeadTo) {
  ASSERT_TRUE(openKitchen(7, 1));
  t.advanceGame(4.0);
  for (int customers : {1, 0}) {
    table->warningNumber = customers;
    ui->showWarningDialogue();
    t.advance(1.0);
    ASSERT_TRUE(t.find("/Canvas/Dialogs/Warning Overlay/Warning")->activeInHierarchy());
    expectClean(customers ? "continue offer, customers" : "continue offer, time");
    ui->ShowAd();  // no advert is ready: the notice shows over the offer
    t.advance(0.5);
    expectClean(customers ? "continue offer, no video" : "continue offer, time, no video");
  }
  ui->clickOnBuyButtonOfWarningDialogue();
  t.advance(3.5);
  ASSERT_TRUE(t.find(kShop)->activeInHierarchy());
  expectClean("shop, boosters");
  ASSERT_TRUE(t.tap(std::string(kShop) + "/Frame/Body/Panel/Tabs/Gems Tab"));
  t.advance(0.5);
  expectClean("shop, gems");
}

TEST_F(Kitchen4Layout, LevelCompleteAfterItsCountUp) {
  ASSERT_TRUE(openKitchen(7, 1));
  t.advanceGame(4.0);
  ui->completeLevel();
  t.advanceGame(4.0);
  expectClean("level complete");
}

TEST_F(Kitchen4Layout, LevelFailed) {
  ASSERT_TRUE(openKitchen(7, 1));
  t.advanceGame(4.0);
  ui->failLevel();
  t.advance(1.0);
  expectClean("level failed");
}

TEST_F(Kitchen4Layout, TheRateDialogTheLoadingPanelAndTheTrashHint) {
  ASSERT_TRUE(openKitchen(6, 1));
  t.advanceGame(0.3);
  expectClean("trash hint");

  ui->callRateDialogue();
  t.advance(1.0);
  expectClean("rate dialog");

  t.world().setTimeScale(1.0f);
  ui->loadScene("Kitchen 4");
  t.advance(1.0);
  expectClean("loading");
}

TEST_F(Kitchen4Layout, EveryTutorialHintShowsItsTargetAndHandClearOfTheBar) {
  ASSERT_TRUE(openKitchen(10, 1));
  auto* tutorial = t.world().sceneRoot().getComponentInChildren<Tutorial>(true);
  ASSERT_NE(tutorial, nullptr);
  const auto& texts = GameConstants::tutorialText_table4;
  ASSERT_EQ(tutorial->objectsForTutorial.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    engine::GameObject* target = tutorial->objectsForTutorial[i].get();
    ASSERT_NE(target, nullptr) << "hint target " << i;
    // The hint comes in the level that brings its station; here every station is shown at once.
    for (engine::GameObject* o = target; o && !o->isRoot(); o = o->parent()) o->setActive(true);
    tutorial->typeWordOnDialogueOfCharacter(texts[i], static_cast<int>(i));
    t.advance(0.6);
    screen.options.keepUncovered = {tutorial->hand->path(), target->path()};
    expectClean("tutorial hint " + std::to_string(i));
    tutorial->offTutorial();
  }
}

}  // namespace
}  // namespace kitchen4
