// The restaurant-1 kitchen as the player sees it: every station shown at once with customers at
// the counter, the machines' dishes on their holders, and each tutorial hint with its target and
// hand in sight.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "data/GameConstants.h"
#include "kitchen/Tutorial.h"
#include "tests/kitchen1_scene/Kitchen1Fixture.h"

namespace kitchen1 {
namespace {

class Kitchen1Layout : public Kitchen1 {
 protected:
  void SetUp() override {
    Kitchen1::SetUp();
    // Customers walk in from past the right edge and out past the left.
    screen.options.bleeds = {"/Customers"};
  }

  // The level with every station the restaurant has, each upgrade bought.
  bool openFullKitchen(int level) {
    std::vector<std::pair<std::string, int>> prefs = upgradesAt(2);
    for (const char* item : {"T1 Tomato", "T1 Brown Sauce", "T1 Red Sauce"})
      prefs.emplace_back(GameConstants::unlockItemKey(item), 1);
    if (!openWith(level, 1, prefs)) return false;
    t.advanceFrames(2);
    for (const char* corner : {"/Kitchen/T1 Juice Corner", "/Kitchen/T1 Cake Corner"})
      t.find(corner)->setActive(true);
    return true;
  }

  void expectClean(const std::string& state) { screen.expectClean(t.world(), state); }

  layout_test::ScreenChecker screen;
};

TEST_F(Kitchen1Layout, TheWholeKitchenWithCustomersAndReadyDishes) {
  ASSERT_TRUE(openFullKitchen(27));
  ASSERT_TRUE(t.tap(kCakeMaker));
  t.advanceGame(20.0);
  expectClean("every station, dishes on the holders");
}

TEST_F(Kitchen1Layout, EveryTutorialHintShowsItsTargetAndHandClearOfTheBar) {
  ASSERT_TRUE(openFullKitchen(20));
  auto* tutorial = Tutorial::instance.get();
  ASSERT_NE(tutorial, nullptr);
  // Targets 0 to 12 of the restaurant-1 steps, with their texts; 13 is the side-target anchor.
  const std::vector<std::pair<int, int>> hints = {{0, 0}, {1, 1}, {2, 2}, {3, 3},  {4, 4},  {5, 2}, {6, 5},
                                                  {7, 5}, {8, 6}, {9, 7}, {10, 7}, {11, 8}, {12, 8}};
  ASSERT_EQ(tutorial->objectsForTutorial.size(), 14u);
  for (const auto& [target, text] : hints) {
    engine::GameObject* object = tutorial->objectsForTutorial[static_cast<std::size_t>(target)].get();
    ASSERT_NE(object, nullptr) << "hint target " << target;
    for (engine::GameObject* o = object; o && !o->isRoot(); o = o->parent()) o->setActive(true);
    tutorial->typeWordOnDialogueOfCharacter(GameConstants::tutorialText[static_cast<std::size_t>(text)],
                                            target);
    t.advance(0.6);
    screen.options.keepUncovered = {tutorial->hand->path(), object->path()};
    expectClean("tutorial hint " + std::to_string(target));
    tutorial->offTutorial();
  }
}

}  // namespace
}  // namespace kitchen1
