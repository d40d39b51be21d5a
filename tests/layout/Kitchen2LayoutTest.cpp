// The restaurant-2 kitchen as the player sees it: the playing kitchen with every station open, each
// tutorial hint with its target and hand in sight, and the level end over it.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "data/GameConstants.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "tests/kitchen2_scene/Kitchen2Fixture.h"

namespace kitchen2 {
namespace {

// A job whose orders need every station of the kitchen.
constexpr int kLevel = 39;

class Kitchen2Layout : public Kitchen2 {
 protected:
  void SetUp() override {
    Kitchen2::SetUp();
    // Customers walk in from past the right edge and out past the left.
    screen.options.bleeds = {"/Customers"};
  }

  bool openKitchen() {
    // Every station and all three units of each kind, as a player who bought every upgrade sees it.
    std::vector<std::pair<std::string, int>> prefs;
    for (const auto* key :
         {&GameConstants::unlockTable2LobsterStoves, &GameConstants::unlockTable2OctopusStoves,
          &GameConstants::unlockTable2LobsterPlates, &GameConstants::unlockTable2OctopusPlates,
          &GameConstants::upgradeTable2Jug, &GameConstants::upgradeTable2VegiCupMaker}) {
      prefs.emplace_back(*key, 2);
    }
    for (const char* name : {"T2 Lobster", "T2 Cucumber", "T2 White Sauce", "T2 Onion", "T2 Pasta"}) {
      prefs.emplace_back(GameConstants::unlockItemKey(name), 1);
    }
    if (!open(kLevel, 1, prefs)) return false;
    ui = t.component<UiMAnager>("/Canvas/UI");
    if (!ui) ADD_FAILURE() << "no in-level interface";
    return ui != nullptr;
  }

  void expectClean(const std::string& state) { screen.expectClean(t.world(), state); }

  layout_test::ScreenChecker screen;
  UiMAnager* ui = nullptr;
};

TEST_F(Kitchen2Layout, ThePlayingKitchenWithEveryStationOpen) {
  ASSERT_TRUE(openKitchen());
  t.advanceGame(20.0);
  expectClean("playing");
}

TEST_F(Kitchen2Layout, LevelCompleteOverTheKitchen) {
  ASSERT_TRUE(openKitchen());
  t.advanceGame(4.0);
  ui->completeLevel();
  t.advanceGame(4.0);
  expectClean("level complete");
}

TEST_F(Kitchen2Layout, EveryTutorialHintShowsItsTargetAndHandClearOfTheBar) {
  ASSERT_TRUE(openKitchen());
  auto* tutorial = t.world().sceneRoot().getComponentInChildren<Tutorial>(true);
  ASSERT_NE(tutorial, nullptr);
  ASSERT_EQ(tutorial->objectsForTutorial.size(), 14u);
  for (std::size_t i = 0; i < tutorial->objectsForTutorial.size(); ++i) {
    engine::GameObject* target = tutorial->objectsForTutorial[i].get();
    ASSERT_NE(target, nullptr) << "hint target " << i;
    tutorial->typeWordOnDialogueOfCharacter("Tap here.", static_cast<int>(i));
    t.advance(0.6);
    screen.options.keepUncovered = {tutorial->hand->path(), target->path()};
    expectClean("tutorial hint " + std::to_string(i));
    tutorial->offTutorial();
  }
}

}  // namespace
}  // namespace kitchen2
