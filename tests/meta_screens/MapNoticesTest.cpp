/*
 * Drives the map controller's notices through the shared fixture and checks the text, visibility,
 * sounds and hub calls they leave behind. Apart from the pure text test, the tests build a fresh
 * MapScreens, so no saved value passes from one to the next. Preferences are written before
 * settle(), whose first frame runs every start, and the clock is advanced before visibility is
 * read, so that dialog animations have time to end.
 */
#include <gtest/gtest.h>

#include "tests/meta_screens/MapScreensFixture.h"

namespace {

using mapscreens::MapScreens;

// The last argument picks the purpose clause: true gives "to play this level", false gives "to
// open new World". The rest of the sentence, odd punctuation included, is compared character by
// character.
TEST(MapNoticesTest, KeysMessagesReadAsTheGameWritesThem) {
  EXPECT_EQ(
      UpgradesAndLevelUI::keysMessage(9, 7, true),
      "You need 9 keys to play this level, You've 7 keys, Play the previous levels to find the remaining "
      "keys!!!");
  EXPECT_EQ(
      UpgradesAndLevelUI::keysMessage(30, 12, false),
      "You need 30 keys to open new World, You've 12 keys, Play the previous levels to find the remaining "
      "keys!!!");
}

TEST(MapNoticesTest, ComingUpNoticeOpensAtLevel80OncePerInstallation) {
  MapScreens first;
  // No call from the test opens the notice, so the level has to be stored before the first frame
  // runs.
  first.setPref(GameConstants::levelNumber, 80);
  first.settle();
  EXPECT_TRUE(MapScreens::shown(first.ui->comingUpDialogue));
  EXPECT_EQ(first.prefInt("ISComingDialogueShown_80"), 1);

  // A later entry to the map (a new controller over the same save) opens nothing.
  first.ui->comingUpDialogue->parent()->setActive(false);
  first.ui->comingUpDialogue->setActive(false);
  engine::GameObject& again = first.t.world().createObject("Second Controller");
  auto& second = again.addComponent<UpgradesAndLevelUI>();
  // The second controller gets the same dialog, so a repeated opening would show up here. The flag
  // saved by the first controller is what prevents it.
  second.comingUpDialogue = first.ui->comingUpDialogue;
  first.settle();
  EXPECT_FALSE(MapScreens::shown(first.ui->comingUpDialogue));
}

TEST(MapNoticesTest, ComingUpBoardAnswersOnlyAtLevel40) {
  // The neighbours 39 and 41 pin an exact match; a "from level 40 on" rule would fail at 41.
  for (int level : {39, 40, 41}) {
    MapScreens m;
    m.setPref(GameConstants::levelNumber, level);
    m.settle();
    m.ui->clickOnComingUpBoard();
    m.t.advance(0.5);
    EXPECT_EQ(MapScreens::shown(m.ui->comingUpDialogue), level == 40) << level;
  }
}

TEST(MapNoticesTest, EnergyNoticeOpensOnceAndLeadsToTheEnergyDialog) {
  MapScreens m;
  m.settle();
  // No time passes between the two calls, so the second arrives while the first opening is still
  // under way. One pop_up proves that it was ignored.
  m.ui->showEnergyLowMsg();
  m.ui->showEnergyLowMsg();
  m.t.advance(0.5);
  EXPECT_EQ(m.sounds("pop_up"), 1);
  EXPECT_TRUE(MapScreens::shown(m.ui->getEnergyButton));
  EXPECT_EQ(m.ui->infoDialogueText->text(),
            "You don't have enough energy to play this level, Get some energy!!!");

  m.ui->clickOnGetEnergyButton();
  m.ui->clickOnGetEnergyButton();
  m.t.advance(0.5);
  EXPECT_FALSE(MapScreens::shown(m.ui->infoDialogue));
  // The holder stays active although the dialog is hidden, so an active holder doesn't mean that
  // its dialog is open.
  EXPECT_TRUE(m.ui->infoDialogue->parent()->activeSelf());
  EXPECT_TRUE(MapScreens::shown(m.energy->energyBuyDialogue));
}

TEST(MapNoticesTest, NoJobPlayOpensTheBuildingOfTheCurrentLevel) {
  struct Case {
    int level;
    const char* opened;  // the one building opened
  };
  // The cases sit on the edges where they matter: level 10 still belongs to building 0, and 50
  // opens building 2 while 51 opens building 3.
  for (const Case c : {Case{8, "openBuilding 0"}, Case{10, "openBuilding 0"}, Case{25, "openBuilding 1"},
                       Case{50, "openBuilding 2"}, Case{51, "openBuilding 3"}, Case{90, "openBuilding 3"}}) {
    MapScreens m;
    m.setPref(GameConstants::levelNumber, c.level);
    m.settle();
    m.ui->showNoJobAvailableDialogue();
    m.t.advance(0.5);
    m.ui->PlayCurrentLevel();
    m.t.advance(0.5);
    EXPECT_FALSE(MapScreens::shown(m.ui->noJobAvaiableDialogue));
    EXPECT_EQ(m.hub->count("playAnimationsOfLevel"), 1);
    // Going through all four buildings also proves that no second one was opened: at level 25,
    // "openBuilding 1" must count 1 and the other three 0.
    for (int b = 0; b < 4; ++b) {
      const std::string call = "openBuilding " + std::to_string(b);
      EXPECT_EQ(m.hub->count(call), call == c.opened ? 1 : 0) << c.level;
    }
  }
}

TEST(MapNoticesTest, ShopCurtainsOpenWhileTheGameIsPausedAndOnlyOnce) {
  MapScreens m;
  m.settle();
  // With the time scale at zero, the curtains arrive only if their animation runs on unscaled
  // time.
  m.t.world().setTimeScale(0.0f);
  m.ui->openShopDialogue();
  m.ui->openShopDialogue();
  m.t.advance(1.6);
  EXPECT_TRUE(MapScreens::shown(m.ui->shopDialogue));
  // The end points aren't mirror images: from the fixture's -400 and 400, the left curtain travels
  // 1600 and the right one 1100.
  EXPECT_FLOAT_EQ(m.ui->Curtain_Left->localPosition().x, -2000.0f);
  EXPECT_FLOAT_EQ(m.ui->Curtain_Right->localPosition().x, 1500.0f);
  EXPECT_EQ(m.sounds("pop_down"), 1);
}

TEST(MapNoticesTest, AdvertOfferTextChangesOnlyWithoutEnergy) {
  for (int energy : {0, 2}) {
    MapScreens m;
    // Marks the first-run grant as already given; otherwise it would add energy and the case with
    // 0 would not stay at 0.
    m.setPref(GameConstants::firstTimeGiveAssets, 1);
    m.setPref(GameConstants::totalEnergy, energy);
    engine::GameObject& panel = MapScreens::dialog(m.t.world().createObject("Ads"), "Ads Panel");
    m.ui->Ads_Consent_Dailogue = &panel;
    m.ui->Ads_Consent_Dailogue_info_text = &MapScreens::text(panel, "Info");
    // A marker text: with energy 2 it must survive the opening, with energy 0 it must be replaced.
    m.ui->Ads_Consent_Dailogue_info_text->setText("Scene text");
    m.settle();
    m.ui->ShowAdsConsentDialogue();
    m.t.advance(0.5);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(m.ui->Ads_Consent_Dailogue_info_text->text(),
              energy == 0 ? "Watch Ad to Get the REWARD!!!" : "Scene text");
  }
}

}  // namespace
