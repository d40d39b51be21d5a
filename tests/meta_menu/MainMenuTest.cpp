// The shipped splash and main menu, loaded and tapped as a player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/GameConstants.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MainMenu.h"
#include "meta/MainMenuUI.h"
#include "meta/SplashTovel.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

// Each test loads shipped scenes into its own TestWorld and finds objects by path, so an object
// renamed or moved in a scene breaks the tests that name it. Tests of the menu mostly begin with
// openMenu(), and accept() clears the consent dialog before other buttons are tapped.
class MainMenuTest : public ::testing::Test {
 protected:
  // The analytics state is reached through static calls and is not part of a test's world, so it
  // is reset on both sides of each test.
  void SetUp() override { AnalyticsManager::resetForTests(); }
  void TearDown() override { AnalyticsManager::resetForTests(); }

  // Can be called again within a test to stand for a new visit: the preferences stay, while menu
  // and ui are fetched afresh because the load replaces the objects they pointed to. An ASSERT
  // that fails in here ends this helper, not the calling test.
  void openMenu() {
    ASSERT_TRUE(t.loadScene("Main Menu"));
    menu = t.component<MainMenu>("/Menu");
    ui = t.component<MainMenuUI>("/Menu");
    ASSERT_TRUE(menu && ui);
    t.advanceFrames(1);  // the menu's start
  }
  // A path that finds no object counts as not shown, so a false result alone does not prove that
  // the object exists.
  bool shown(const std::string& path) {
    const engine::GameObject* o = t.find(path);
    return o && o->activeInHierarchy();
  }
  // Counts over the whole recording, so a test compares two readings instead of expecting a fixed
  // number.
  int clicks() {
    const auto& clips = t.audio().effectClips();
    return static_cast<int>(std::count(clips.begin(), clips.end(), "sounds/button_click"));
  }
  void accept() {
    ASSERT_TRUE(t.tap("/Menu/Consent Holder/Consent/Accept"));
    // The consent holder is gone within 0.7 s, so a full second keeps it out of the way of the
    // next tap.
    t.advance(1.0);
  }
  // The path has to name an object with an Image, since the result is used without a check.
  std::string sprite(const std::string& path) { return t.component<engine::Image>(path)->sprite(); }

  engine::testing::TestWorld t;
  MainMenu* menu = nullptr;
  MainMenuUI* ui = nullptr;
};

TEST_F(MainMenuTest, TheSplashMovesOnToTheMenuAfterFiveSecondsOnce) {
  ASSERT_TRUE(t.loadScene("Splash"));
  // 4.8 s lies just before the five seconds and 5.2 s just after them, which pins the moment
  // without depending on an exact frame.
  t.advance(4.8);
  EXPECT_EQ(t.scenes().activeSceneName(), "Splash");
  t.advance(0.4);
  EXPECT_EQ(t.scenes().activeSceneName(), "Main Menu");

  // Both ways out at once (the advert's close and the timer): one load.
  ASSERT_TRUE(t.loadScene("Splash"));
  auto* splash = t.component<SplashTovel>("/Splash");
  splash->LoadMain();
  const auto first = t.scenes().pendingLoad();
  splash->LoadMain();
  // An unchanged pending load shows that the second call queued nothing new.
  EXPECT_EQ(t.scenes().pendingLoad(), first);
  t.advanceFrames(2);
  // The Ref goes empty when its object is destroyed. A second load would replace /Menu and so
  // empty it, which the scene name alone could not show. The 6 s wait reaches past the splash's
  // own timer.
  engine::Ref<engine::GameObject> menuObject(t.find("/Menu"));
  t.advance(6.0);
  EXPECT_TRUE(menuObject) << "the main menu was not loaded a second time";
}

TEST_F(MainMenuTest, TheAdvertCoordinatorsSwitchAfterTheTimerLeavesTheMenuAlone) {
  ASSERT_TRUE(t.loadScene("Splash"));
  auto* ads = AdsManager::Instance.get();
  ASSERT_TRUE(ads);
  ads->splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
  ads->LoadMainScene();  // its switch comes at 9 s, after the splash's own at 5 s
  // 5.5 s is past the splash's switch but before the coordinator's; the 5 s further down bring the
  // total to 10.5 s, past both.
  t.advance(5.5);
  ASSERT_EQ(t.scenes().activeSceneName(), "Main Menu");
  engine::Ref<engine::GameObject> menuObject(t.find("/Menu"));
  t.advance(5.0);
  EXPECT_TRUE(menuObject) << "the main menu was not loaded a second time";
  EXPECT_EQ(t.scenes().activeSceneName(), "Main Menu");
}

TEST_F(MainMenuTest, AFirstStartHasSoundAndMusicOnAndShowsPlayAfterASecond) {
  openMenu();
  EXPECT_EQ(sprite("/Menu/Settings Row/Sound"), "common/button_sound_on");
  EXPECT_EQ(sprite("/Menu/Settings Row/Music"), "common/button_music_on");
  // Calls are recorded as text with their arguments, so the search also proves that the music was
  // asked to loop.
  const auto& calls = t.audio().calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "setMusic sounds/menu_music loop"), calls.end());
  EXPECT_FALSE(shown("/Menu/Play"));
  t.advance(1.05);
  EXPECT_TRUE(shown("/Menu/Play"));
  EXPECT_TRUE(shown("/Menu/Consent Holder/Consent")) << "the consent dialog greets the player";
}

TEST_F(MainMenuTest, TheSoundToggleIsSilentWhenItTurnsSoundOffAndPersists) {
  openMenu();
  accept();
  ASSERT_TRUE(t.tap("/Menu/Settings"));
  t.advance(0.5);
  // Read after the consent and settings taps, so that any clicks from those do not count.
  const int before = clicks();
  ASSERT_TRUE(t.tap("/Menu/Settings Row/Sound"));
  EXPECT_EQ(sprite("/Menu/Settings Row/Sound"), "common/button_sound_off");
  // The default of 1 differs from the expected 0, so the check passes only if the value was really
  // written.
  EXPECT_EQ(t.prefs().getInt(GameConstants::soundStatus, 1), 0);
  EXPECT_EQ(clicks(), before);
  ASSERT_TRUE(t.tap("/Menu/Settings Row/Sound"));
  EXPECT_EQ(t.prefs().getInt(GameConstants::soundStatus, 1), 1);
  EXPECT_EQ(clicks(), before + 1);

  ASSERT_TRUE(t.tap("/Menu/Settings Row/Music"));
  EXPECT_EQ(t.prefs().getInt(GameConstants::musicStatus, 1), 0);
  EXPECT_EQ(t.audio().calls().back(), "stopMusic");

  // The next visit starts from what was stored.
  openMenu();
  // Music was left off and sound on, so the two sprites show that each is restored from its own
  // preference.
  EXPECT_EQ(sprite("/Menu/Settings Row/Music"), "common/button_music_off");
  EXPECT_EQ(sprite("/Menu/Settings Row/Sound"), "common/button_sound_on");
}

TEST_F(MainMenuTest, TheSettingsRowFoldsOutAndInAndQuickTapsNeverLeaveItHidden) {
  openMenu();
  accept();
  const std::string rate = "/Menu/Settings Row/Rate";
  ASSERT_TRUE(t.tap("/Menu/Settings"));
  t.advance(0.4);
  EXPECT_TRUE(shown(rate));
  // The button travels to a marker of its own; equal heights mean that the unfolding has finished.
  EXPECT_FLOAT_EQ(t.find(rate)->position().y, t.find("/Menu/Settings Places/Place 3")->position().y);
  ASSERT_TRUE(t.tap("/Menu/Settings"));
  t.advance(0.2);
  EXPECT_TRUE(shown(rate)) << "hidden 0.3 s after folding in";
  t.advance(0.2);
  EXPECT_FALSE(shown(rate));

  ASSERT_TRUE(t.tap("/Menu/Settings"));  // out
  t.advanceFrames(3);
  ASSERT_TRUE(t.tap("/Menu/Settings"));  // in
  // Just a few frames pass, so the hiding that belongs to this fold-in is still due when the row
  // opens again. The full second below gives it time to act if it was not called off.
  t.advanceFrames(3);
  ASSERT_TRUE(t.tap("/Menu/Settings"));  // out again before the fold-in's hiding
  t.advance(1.0);
  EXPECT_TRUE(ui->toggleSettings);
  EXPECT_TRUE(shown(rate));
}

TEST_F(MainMenuTest, LinksOpenThroughTheLinkOpener) {
  openMenu();
  accept();
  ui->clickOnRateUS();
  ui->clickOnMoreApp();
  ui->clickOnPrivacyBtn();
  EXPECT_EQ(t.links().opened(),
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.panquette.game",
                                      "https://play.google.com/store/apps/dev?id=Panquette+Games&gl=us",
                                      "https://panquette.example/privacy"}));
  ui->privacyLink = "javascript:alert(1)";
  ui->clickOnPrivacyBtn();
  EXPECT_EQ(t.links().opened().size(), 3u) << "a link outside the allowed schemes is refused";
}

TEST_F(MainMenuTest, AcceptStoresTheConsentAndRunsTheSetUpAgain) {
  openMenu();
  t.advance(1.1);
  // The first set-up has finished by now, so clearing the record leaves just the calls that Accept
  // causes to be counted.
  t.audio().clear();
  ASSERT_TRUE(t.tap("/Menu/Consent Holder/Consent/Accept"));
  ASSERT_TRUE(t.tap("/Menu/Consent Holder/Consent/Accept"));  // a double tap accepts once
  EXPECT_EQ(t.prefs().getInt("HasAgreedWithPrivacy", 0), 1);
  t.advance(0.7);
  EXPECT_FALSE(shown("/Menu/Consent Holder"));
  const auto& calls = t.audio().calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "setMusic sounds/menu_music loop"), 1)
      << "the menu music starts again, once";
  EXPECT_TRUE(shown("/Menu/Play"));
}

TEST_F(MainMenuTest, PlayFillsTheBarForSevenSecondsThenLoadsTheMap) {
  openMenu();
  accept();
  ASSERT_TRUE(t.tap("/Menu/Play"));
  ASSERT_TRUE(t.tap("/Menu/Play"));  // a double tap loads once
  EXPECT_TRUE(shown("/Menu/Loading"));
  EXPECT_NE(t.component<engine::Text>("/Menu/Loading/Tip")->text(), "");
  t.advance(6.8);
  EXPECT_EQ(t.scenes().activeSceneName(), "Main Menu");
  // An even fill would stand at 6.8 / 7 here, about 0.97.
  EXPECT_GT(t.component<engine::Image>("/Menu/Loading/Bar/Fill")->fillAmount(), 0.9f);
  ASSERT_TRUE(t.advanceUntil([&] { return t.scenes().activeSceneName() == "Levels Upgrades 1.1"; }, 2.0));
}

TEST_F(MainMenuTest, AcceptInTheMenusFirstFrameAndPlayRightAfterStillReachTheMap) {
  ASSERT_TRUE(t.loadScene("Main Menu"));
  // Before the menu's set-up has run, and Play before the Accept's own set-up clears the tweens.
  t.component<MainMenu>("/Menu")->clickOnAcceptButton();
  t.advance(1.1);
  t.component<MainMenu>("/Menu")->clickOnPlayButton();
  t.advance(0.1);
  EXPECT_FALSE(shown("/Menu/Consent Holder"));
  // Nine seconds leave room for the seven seconds of the bar, so a lost load shows up here as a
  // timeout.
  ASSERT_TRUE(t.advanceUntil([&] { return t.scenes().activeSceneName() == "Levels Upgrades 1.1"; }, 9.0));
}

TEST_F(MainMenuTest, ALoadThatFailsGivesTheMenuBack) {
  openMenu();
  accept();
  menu->loadScene("No Such Scene");
  // Past the seven seconds of the bar, so the load has been tried and has failed.
  t.advance(7.5);
  EXPECT_EQ(t.scenes().activeSceneName(), "Main Menu");
  EXPECT_FALSE(shown("/Menu/Loading"));
  EXPECT_FALSE(menu->isLoading());
}

TEST_F(MainMenuTest, ContactSupportLeadsToTheSupportScreenOrSaysItIsMissing) {
  openMenu();
  accept();
  // A name with no scene behind it, so the Write button below has nowhere to lead.
  menu->supportScene = "Support Screen Not Built";
  ui->showClickedDialogue(t.find("/Menu/Dialogs Holder/Help"));
  t.advance(0.5);
  ASSERT_TRUE(t.tap("/Menu/Dialogs Holder/Help/Contact"));
  // Contact swaps Help for Support with a short change, so both are checked after it has ended.
  t.advance(0.7);
  EXPECT_FALSE(shown("/Menu/Dialogs Holder/Help"));
  ASSERT_TRUE(shown("/Menu/Dialogs Holder/Support"));
  ASSERT_TRUE(t.tap("/Menu/Dialogs Holder/Support/Write"));
  t.advance(0.5);
  // A build without the support screen: the menu stays and says so.
  EXPECT_EQ(t.scenes().activeSceneName(), "Main Menu");
  // The wording is left open; the test just asks for some notice.
  EXPECT_NE(t.component<engine::Text>("/Menu/Dialogs Holder/Support/Notice")->text(), "");
}

}  // namespace
