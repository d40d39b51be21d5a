/*
 * Follows AdsManager from its creation to the running game: a remote configuration picks a network
 * for each advert format, the loaded event creates the adapters, a consent dialog may hold that
 * back, the splash is left by timer or app-open close, and a watchdog then guards the connection.
 * Tests build the manager with create(), feed it configurations directly or through the static
 * loaded event, and look at the factory's record, the stored preferences and the time scale. The
 * manager's static Instance is shared between tests, so the fixture clears it before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "platform/NetworkReachability.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ConsentManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "tests/support/FakeAdNetwork.h"

namespace {

using testsupport::FakeAdNetwork;
using Network = AdsManager::NetworkType;

// A parse failure fails the test with the parser's message, and an empty configuration is returned
// so that the caller can still run on.
RemoteConfig config(const std::string& text) {
  std::string error;
  auto parsed = RemoteConfig::parse(text, error);
  EXPECT_TRUE(parsed) << error;
  return parsed ? *parsed : RemoteConfig{};
}

// A coordinator whose adapters are fakes, made through its factory, with a settable network.
class AdvertStartUp : public ::testing::Test {
 protected:
  AdvertStartUp() {
    AdsManager::Instance.reset();
    reachability =
        &t.world().setService<NetworkReachability>(std::make_unique<FixedNetworkReachability>(true));
  }
  ~AdvertStartUp() override { AdsManager::Instance.reset(); }

  // The object stays inactive while the account, factory and settings are filled in, and is
  // switched on last so that the component starts with them in place. The factory records a
  // network before making its fake, so created gives the order of requests. A network equal to
  // missing gets null and is not recorded; while missing is empty the comparison is false and no
  // network is refused.
  AdsManager& create(std::function<void(AdsManager&)> settings = {}) {
    auto& object = t.world().createObject("Adverts");
    object.setActive(false);
    auto& ads = object.addComponent<AdsManager>();
    ads.accountName = AdsManager::Account::GooglePlay;
    ads.adapterFactory = [this](AdsManager& owner, Network network) -> IAdsProvider* {
      if (missing == network) return nullptr;
      created.push_back(network);
      return &owner.gameObject().addComponent<FakeAdNetwork>();
    };
    if (settings) settings(ads);
    object.setActive(true);
    return ads;
  }
  // Builds the inactive template that the manager copies. The test clicks the copy's button and
  // expects the age held by the copy's own ConsentManager, so the click is wired as a persistent
  // call, by component and method name, which can follow the copy. Must run before the object is
  // activated, hence its use inside the settings callback.
  engine::GameObject& dialogTemplate(AdsManager& ads) {
    auto& dialog = ads.gameObject().createChild("Consent Dialog");
    dialog.setActive(false);
    auto& label = dialog.createChild("Age").addComponent<engine::Text>();
    auto& button = dialog.createChild("Continue").addComponent<engine::Button>();
    auto& slider = dialog.createChild("Slider").addComponent<engine::Scrollbar>();
    auto& consent = dialog.addComponent<ConsentManager>();
    consent.ageCounter = engine::Ref<engine::Text>(label);
    consent.continueButton = engine::Ref<engine::Button>(button);
    consent.ageSlider = engine::Ref<engine::Scrollbar>(slider);
    consent.consentDialogue = engine::Ref<engine::GameObject>(dialog);
    button.onClick().addPersistentCall(engine::Ref<engine::Component>(&consent), "OnConsentButtonPressed");
    ads.consentDialogue = engine::Ref<engine::GameObject>(dialog);
    return dialog;
  }
  // The template has the same name as its copy and is told apart by being inactive; a dialog
  // already being destroyed no longer counts.
  int consentDialogs(AdsManager& ads) const {
    int count = 0;
    for (const auto& child : ads.gameObject().children()) {
      if (child->activeSelf() && !child->destroying() && child->name() == "Consent Dialog") ++count;
    }
    return count;
  }

  engine::testing::TestWorld t;
  NetworkReachability* reachability = nullptr;
  std::vector<Network> created;
  std::optional<Network> missing;
};

TEST_F(AdvertStartUp, TheRemoteValueOfAFormatPicksItsNetwork) {
  struct Case {
    const char* document;
    Network before;
    Network after;
  };
  // Value 1 leaves the choice to AdmobActiveState: true, or the text "true", gives Admob, while
  // false or no flag gives Applovin. Value 2 gives Applovin even with the flag set, and 0 turns
  // the format off. A value out of range such as 3 or -1, a text, or a document without the key
  // keeps the network held before.
  const std::vector<Case> cases = {
      {R"({"banner": 1, "AdmobActiveState": true})", Network::None, Network::Admob},
      {R"({"banner": 1, "AdmobActiveState": false})", Network::None, Network::Applovin},
      {R"({"banner": 1})", Network::None, Network::Applovin},
      {R"({"banner": 1, "AdmobActiveState": "true"})", Network::None, Network::Admob},
      {R"({"banner": 2, "AdmobActiveState": true})", Network::None, Network::Applovin},
      {R"({"banner": 0})", Network::Applovin, Network::None},
      {R"({"banner": 3})", Network::Admob, Network::Admob},
      {R"({"banner": -1})", Network::Applovin, Network::Applovin},
      {R"({"banner": "two"})", Network::Applovin, Network::Applovin},
      {R"({"reward": 2})", Network::Admob, Network::Admob},
  };
  auto& ads = create();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    // Set anew for each case, since a kept choice would otherwise be the result of the case
    // before.
    ads.bannerNetworkType = c.before;
    ads.OnFirebaseRemoteConfigUpdated(config(c.document));
    EXPECT_EQ(ads.bannerNetworkType, c.after);
  }
  // One document can set several formats. Its reward of 1 comes without a flag and gives Applovin
  // although an earlier document had the flag true, so the flag is not carried over from one
  // update to the next.
  ads.OnFirebaseRemoteConfigUpdated(config(R"({"interstitial": 2, "reward": 1, "appOpen": 0})"));
  EXPECT_EQ(ads.interstitialNetworkType, Network::Applovin);
  EXPECT_EQ(ads.rewardedNetworkType, Network::Applovin);
  EXPECT_EQ(ads.appOpenNetworkType, Network::None);
  // An update changes the choice but starts nothing.
  EXPECT_TRUE(created.empty());
}

TEST_F(AdvertStartUp, TheLoadedEventCreatesTheAdaptersOnceInTheirOrder) {
  auto& ads = create();
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.raise(config(R"({"AdmobActiveState": true})"));
  // The flag alone brings in both networks, with Admob first, and that order is the one in which
  // adapters are later asked.
  EXPECT_EQ(created, (std::vector<Network>{Network::Admob, Network::Applovin}));
  ASSERT_EQ(ads.adsProviders().size(), 2u);
  for (const auto& provider : ads.adsProviders()) {
    // The cast holds because the factory in create() makes nothing but FakeAdNetwork.
    EXPECT_EQ(static_cast<FakeAdNetwork*>(provider.get())->calls, (std::vector<std::string>{"Initialize"}));
  }
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.raise(config(R"({"AdmobActiveState": true})"));
  // A repeated event, even with a different configuration, must not create adapters again or add a
  // second callback to either list below.
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.raise(RemoteConfig{});
  EXPECT_EQ(created.size(), 2u);
  EXPECT_EQ(ads.StartLoadingNextScene.size(), 1u);
  EXPECT_EQ(ads.OnLoadSceneOnAppOpenCloseOnStart.size(), 1u);
}

TEST_F(AdvertStartUp, WithoutNetworkAOnlyNetworkBIsCreatedAndAMissingAdapterServesNothing) {
  missing = Network::Applovin;
  auto& ads = create();
  // Without the Admob flag just Applovin is wanted, and the factory refuses it, so the provider
  // list stays empty and the calls below must cope with that.
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.raise(config(R"({"reward": 2})"));
  EXPECT_TRUE(ads.adsProviders().empty());
  EXPECT_FALSE(ads.CheckRewardIsAvailable());
  ads.ShowInterstitial();
}

TEST_F(AdvertStartUp, AGoneCoordinatorHearsNoLaterConfiguration) {
  auto& ads = create();
  ads.gameObject().destroy();
  // The frame lets the destruction finish before the event is raised.
  t.advanceFrames(1);
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.raise(config(R"({"reward": 2})"));
  EXPECT_TRUE(created.empty());
  // The event is static and outlives the world, so a listener left behind would be called on a
  // destroyed component by a later test.
  EXPECT_EQ(RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.listenerCount(), 0u);
}

TEST_F(AdvertStartUp, TheConsentGateHoldsTheAdvertsUntilTheAgeIsConfirmed) {
  auto& ads = create([this](AdsManager& a) {
    a.userConsent = AdsManager::UserConsent::ShowConsent;
    dialogTemplate(a);
  });
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.raise(config(R"({"reward": 2})"));
  // Raised twice on purpose: the second event must neither open a second dialog nor get past the
  // gate.
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.raise(config(R"({"reward": 2})"));
  EXPECT_TRUE(created.empty());
  ASSERT_EQ(consentDialogs(ads), 1);
  engine::GameObject* dialog = ads.consentDialogCopy();
  auto* consent = dialog->getComponent<ConsentManager>();
  auto* button = consent->continueButton.get();
  auto* label = consent->ageCounter.get();

  struct Step {
    float value;
    bool enabled;
    int age;
    const char* label;
  };
  // The button follows the slider value, not the whole age: 0.5 enables it though the age is still
  // 0. The age drops the fraction, so 17.9 counts as 17, while the label shows the value as given.
  // The last step leaves 12, which is the age the click below confirms.
  for (const Step& s : {Step{0.0f, false, 0, "0 Year(s) old"}, Step{0.5f, true, 0, "0.5 Year(s) old"},
                        Step{17.9f, true, 17, "17.9 Year(s) old"}, Step{12.0f, true, 12, "12 Year(s) old"}}) {
    consent->OnSliderValueChange(s.value);
    EXPECT_EQ(button->interactable(), s.enabled) << s.value;
    EXPECT_EQ(consent->_userAge, s.age) << s.value;
    EXPECT_EQ(label->text(), s.label);
  }
  // The dialog goes with the coordinator to the next scene.
  EXPECT_TRUE(t.world().keptAcrossLoads(ads.gameObject()));
  // Confirming closes the dialog, creates the adapter held back since the events above, and stores
  // both the consent and the age.
  button->click();
  t.advanceFrames(1);
  EXPECT_EQ(consentDialogs(ads), 0);
  EXPECT_EQ(created.size(), 1u);
  EXPECT_EQ(t.prefs().getInt("consent"), 1);
  EXPECT_EQ(ads.GetUserCurrentAge(), 12);
  EXPECT_TRUE(ads.userIsUnderAgeOfConsent());
}

TEST_F(AdvertStartUp, AnEarlierConsentSkipsTheDialogAndKeepsTheAgeGiven) {
  // Both values are stored before the manager exists, as if left by an earlier run. The age of 30
  // has to be read back, because no dialog asks for it again.
  t.prefs().setInt("consent", 1);
  t.prefs().setInt("consentAge", 30);
  auto& ads = create([this](AdsManager& a) {
    a.userConsent = AdsManager::UserConsent::ShowConsent;
    dialogTemplate(a);
  });
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.raise(RemoteConfig{});
  EXPECT_EQ(consentDialogs(ads), 0);
  // An empty configuration still creates one adapter.
  EXPECT_EQ(created.size(), 1u);
  EXPECT_FALSE(ads.userIsUnderAgeOfConsent());
}

TEST_F(AdvertStartUp, ConsentWithoutAnAccountIsNotStored) {
  auto& ads = create([](AdsManager& a) { a.accountName = AdsManager::Account::None; });
  engine::test::LogCapture log;
  ads.OnConsentUser(true, 20);
  ads.OnConsentUser(false, 20);
  // Neither answer may reach the preferences, so the key still reads 0, and the two calls together
  // leave a single log line.
  EXPECT_EQ(t.prefs().getInt("consent"), 0);
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(log.joined(), "No Account Selected!\n");
}

TEST_F(AdvertStartUp, TheSplashIsLeftOnceByTimerOrAppOpenClose) {
  auto& ads = create([](AdsManager& a) {
    a.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
    a.splashSceneSwitchTime = 9;
  });
  // Stops just short of the 9 seconds set above; the next step brings the total to 9.1.
  t.advanceGame(8.9);
  EXPECT_FALSE(ads.sceneSwitched());
  t.advanceGame(0.2);
  EXPECT_TRUE(ads.sceneSwitched());
  EXPECT_TRUE(ads.isSceneSwitchedForAppOpen);
  ads.LoadSceneOnAppOpenCloseOnStart();  // a late app-open close changes nothing
  EXPECT_TRUE(ads.sceneSwitched());
}

TEST_F(AdvertStartUp, AnAppOpenCloseLeavesTheSplashAtOnceAndTheTimerDoesNotAgain) {
  auto& ads = create([](AdsManager& a) {
    a.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
    a.internetConnectivityState = true;  // the timer waits for the first adapter
  });
  // Ten seconds without an adapter do not count, because the timer has not been started yet.
  t.advanceGame(10);
  EXPECT_FALSE(ads.sceneSwitched());
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.raise(RemoteConfig{});
  // Runs a copy of the list, so a callback that changes the member cannot invalidate the loop.
  // Calling these stands in for the first adapter's go-ahead, after which the timed LoadScene is
  // pending.
  for (auto& start : std::vector(ads.StartLoadingNextScene)) start();
  EXPECT_TRUE(ads.isInvoking("LoadScene"));
  for (auto& close : std::vector(ads.OnLoadSceneOnAppOpenCloseOnStart)) close();
  EXPECT_TRUE(ads.sceneSwitched());
  // The close must also cancel the pending timer, or the scene would be switched a second time.
  EXPECT_FALSE(ads.isInvoking("LoadScene"));
}

TEST_F(AdvertStartUp, WithTheSwitchDisabledTheSplashIsNeverLeft) {
  auto& ads = create();
  RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.raise(RemoteConfig{});
  // Both ways out of the splash are tried, and then 20 seconds are let pass; the switch left at
  // its default must block them all.
  for (auto& start : std::vector(ads.StartLoadingNextScene)) start();
  for (auto& close : std::vector(ads.OnLoadSceneOnAppOpenCloseOnStart)) close();
  t.advanceGame(20);
  EXPECT_FALSE(ads.sceneSwitched());
  EXPECT_EQ(ads.internetConnectivityPanel(), nullptr);
}

// The watchdog after the splash, with its panel.
class Watchdog : public AdvertStartUp {
 protected:
  // Gives the remote switch first and then calls LoadScene directly, so that the watchdog starts
  // without waiting out a splash timer.
  AdsManager& started(bool remoteSwitch = true) {
    auto& ads = create([](AdsManager& a) {
      auto& panel = a.gameObject().createChild("No Internet");
      panel.setActive(false);
      a.internetConnectivityPanelTemplate = engine::Ref<engine::GameObject>(panel);
    });
    ads.OnFirebaseRemoteConfigUpdated(
        config(remoteSwitch ? R"({"internetConnectivity": true})" : R"({"internetConnectivity": false})"));
    ads.LoadScene();
    return ads;
  }
  // Takes the opposite sense of set(), which is told whether the network is reachable. The cast
  // relies on the FixedNetworkReachability that the fixture installed.
  void offline(bool off) { static_cast<FixedNetworkReachability*>(reachability)->set(!off); }
  // Dereferences the panel without a check, so call it only once started() has run; without a
  // template the pointer is null.
  bool panelShown(AdsManager& ads) { return ads.internetConnectivityPanel()->activeSelf(); }
};

TEST_F(Watchdog, ALostConnectionFreezesTheGameUntilTryAgainFindsOne) {
  auto& ads = started();
  // Long enough for one check to pass with the connection up.
  t.advance(2.1);
  EXPECT_FALSE(panelShown(ads));
  offline(true);
  t.advance(2.0);
  EXPECT_TRUE(panelShown(ads));
  EXPECT_EQ(t.world().timeScale(), 0.0f);
  // Still offline, so trying again must leave the panel up and the game frozen.
  ads.TryAgainInternetConnectivity();
  EXPECT_TRUE(panelShown(ads));
  offline(false);
  t.advance(5);  // a connection back does not lift the panel by itself
  EXPECT_TRUE(panelShown(ads));
  ads.TryAgainInternetConnectivity();
  EXPECT_FALSE(panelShown(ads));
  // The time scale from before the freeze is back.
  EXPECT_EQ(t.world().timeScale(), 1.0f);
  offline(true);
  t.advance(2.1);
  EXPECT_TRUE(panelShown(ads));  // the checks went on
}

TEST_F(Watchdog, AGameAlreadyPausedStaysPausedAfterTryAgain) {
  auto& ads = started();
  // Already 0 when the connection is lost. The checks therefore have to run in real time, and the
  // release has to put back the scale that was found, 0, and not simply 1.
  t.world().setTimeScale(0.0f);
  offline(true);
  t.advance(2.1);
  EXPECT_TRUE(panelShown(ads));
  offline(false);
  ads.TryAgainInternetConnectivity();
  EXPECT_FALSE(panelShown(ads));
  EXPECT_EQ(t.world().timeScale(), 0.0f);
}

TEST_F(Watchdog, WithTheRemoteSwitchOffThePanelNeverShowsAndTurningItOffReleasesAFrozenGame) {
  auto& ads = started(false);
  offline(true);
  t.advance(6);
  EXPECT_FALSE(panelShown(ads));
  // The loop keeps running while the switch is off, so turning it on takes effect at the next
  // check without a restart.
  ads.OnFirebaseRemoteConfigUpdated(config(R"({"internetConnectivity": true})"));
  t.advance(2.1);
  ASSERT_TRUE(panelShown(ads));
  // The connection is still down here: switching the feature off must itself lift the panel and
  // unfreeze the game, since no later check would.
  ads.OnFirebaseRemoteConfigUpdated(config(R"({"internetConnectivity": false})"));
  EXPECT_FALSE(panelShown(ads));
  EXPECT_EQ(t.world().timeScale(), 1.0f);
  EXPECT_FALSE(ads.frozenForNoInternet());
}

}  // namespace
