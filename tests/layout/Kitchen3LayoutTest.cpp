// The restaurant-3 kitchen as the player sees it: with every station of the late levels and every
// upgrade bought, nothing is cut by the screen's edge or hidden under another station, and each
// tutorial hint shows its target and the hand clear of the bar. The dialogs are the kitchens'
// shared parts, checked over Kitchen 4.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "data/GameConstants.h"
#include "kitchen/Tutorial.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"

namespace kitchen3 {
namespace {

class Kitchen3Layout : public kitchen4::Kitchen4 {
 protected:
  Kitchen3Layout() {
    sceneName = "Kitchen 3";
    prefix = "T3 ";
  }
  void SetUp() override {
    Kitchen4::SetUp();
    screen.options.bleeds = {"/Customers"};
  }
  void expectClean(const std::string& state) { screen.expectClean(t.world(), state); }

  layout_test::ScreenChecker screen;
};

TEST_F(Kitchen3Layout, TheFullKitchenWithEveryUpgradeAndCustomersAtTheCounter) {
  for (const std::string& key :
       {GameConstants::unlockTable3EmpanadaFryer, GameConstants::unlockTable3SoupStoves,
        GameConstants::unlockTable3EmpanadaPlates, GameConstants::unlockTable3SoupPlates,
        GameConstants::upgradeTable3PieMaker, GameConstants::upgradeTable3IceCreamMaker,
        GameConstants::upgradeTable3Juicer, GameConstants::upgradeTable3ChickenSteamer}) {
    t.prefs().setInt(key, 2);
  }
  ASSERT_TRUE(open(90, 2));
  t.advanceGame(20.0);
  expectClean("playing");
}

TEST_F(Kitchen3Layout, EveryTutorialHintShowsItsTargetAndHandClearOfTheBar) {
  ASSERT_TRUE(open(75, 1));
  auto* tutorial = t.world().sceneRoot().getComponentInChildren<Tutorial>(true);
  ASSERT_NE(tutorial, nullptr);
  // The hint texts by target, as the step table pairs them.
  const std::vector<int> textOf = {18, 19, 2,  6,  20, 21, 22, 23, 23, 24, 25, 26,
                                   27, 28, 29, 30, 31, 29, 30, 13, 14, 13, 14};
  ASSERT_EQ(tutorial->objectsForTutorial.size(), textOf.size());
  for (std::size_t i = 0; i < textOf.size(); ++i) {
    engine::GameObject* target = tutorial->objectsForTutorial[i].get();
    ASSERT_NE(target, nullptr) << "hint target " << i;
    for (engine::GameObject* o = target; o && !o->isRoot(); o = o->parent()) o->setActive(true);
    tutorial->typeWordOnDialogueOfCharacter(GameConstants::tutorialText[static_cast<std::size_t>(textOf[i])],
                                            static_cast<int>(i));
    t.advance(0.6);
    screen.options.keepUncovered = {tutorial->hand->path(), target->path()};
    expectClean("tutorial hint " + std::to_string(i));
    tutorial->offTutorial();
  }
}

}  // namespace
}  // namespace kitchen3
