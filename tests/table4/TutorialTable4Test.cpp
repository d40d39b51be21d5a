// The restaurant-4 step machine: chains advanced one step per id, ids dropped while a hint shows,
// the coffee's one-shot hint.

#include <gtest/gtest.h>

#include "tests/table4/Table4Fixture.h"

namespace table4_test {
namespace {

// The repeated id inside the loop is checked by the next pass. Had it moved the chain on, the
// second pass would read "Tap on Plate." where "Tap on Cooked Egg." is expected.
TEST_F(Table4Kitchen, TheEggChainGivesItsThreeHintsOnePerIdAndCompletes) {
  open(1);
  const std::vector<std::string> expected = {"Tap on Egg Bowl.", "Tap on Cooked Egg.", "Tap on Plate."};
  for (const std::string& text : expected) {
    tutorial->sendIDForTutorial("T4_A1");
    EXPECT_EQ(hintText(), text);
    tutorial->sendIDForTutorial("T4_A1");  // while the hint shows: dropped
    tutorial->offTutorial();
  }
  // Both reads default to 0, so a key that was never written fails the check.
  EXPECT_EQ(t.prefs().getInt(GameConstants::table4EggToturialCompleted, 0), 1);
  EXPECT_EQ(t.prefs().getInt(GameConstants::table4EggPlateToturial, 0), 1);
  EXPECT_TRUE(tutorial->TutorialInProgress);

  // The loop closed the last hint, so a backdrop showing now could come just from this fourth id.
  tutorial->sendIDForTutorial("T4_A1");
  EXPECT_FALSE(hintShows());
}

// Step keys are the step's name joined with the chain's name, which keeps the jam chain's progress
// apart from the other chains.
TEST_F(Table4Kitchen, AnUnfinishedJamChainStartsOverAtTheFirstHintOfALaterScene) {
  const std::string jam = GameConstants::table4jAM_BERRY_Toturial;
  open(4, {{GameConstants::table4EggToturial + jam, 1},
           {GameConstants::table4EggStoveToturial + jam, 1},
           {GameConstants::table4BreadToturial + jam, 1}});

  tutorial->sendIDForTutorial("T4_A7");
  EXPECT_EQ(hintText(), "Tap on Egg Bowl.");
  // The default of 1 matters: it proves that a 0 was really written, since a missing key would
  // read as 1 and fail.
  EXPECT_EQ(t.prefs().getInt(GameConstants::table4BreadToturial + jam, 1), 0);
  tutorial->offTutorial();
  tutorial->sendIDForTutorial("T4_A7");
  EXPECT_EQ(hintText(), "Tap on Cooked Egg.");
}

TEST_F(Table4Kitchen, TheCoffeeHintShowsOnceAndEveryCoffeeIdMarksTheTutorialInProgress) {
  open(5);
  tutorial->sendIDForTutorial("T4_B1");
  EXPECT_EQ(hintText(), "Tap on Juice Glass.");
  EXPECT_EQ(t.find("/Tutorial/Backdrop")->position(), holderA->gameObject().position());
  // The flag is stored while the hint is still up, before offTutorial.
  EXPECT_EQ(t.prefs().getInt(GameConstants::table4CoffeeToturial, 0), 1);
  tutorial->offTutorial();
  // Cleared by hand so that the check below shows the second id setting it again, without a hint.
  tutorial->TutorialInProgress = false;

  tutorial->sendIDForTutorial("T4_B1");
  EXPECT_FALSE(hintShows());
  EXPECT_TRUE(tutorial->TutorialInProgress);
  tutorial->sendIDForTutorial("T4_A6");  // no chain of its own
  tutorial->sendIDForTutorial("T1_A1");
  EXPECT_FALSE(hintShows());
}

}  // namespace
}  // namespace table4_test
