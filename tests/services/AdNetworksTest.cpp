/*
 * Drives the two advert adapters and their coordinator against a simulated network, in a test
 * world whose clock moves only when a test advances it. A test picks the network for a format,
 * sets ids and scripts failures, then adds an adapter and initializes it, because loading starts
 * from those settings. Loads, shows and closes go through the simulated network, which records
 * each load as text, while results come back through callbacks and the coordinator's flags. The
 * coordinator and the simulated network are also reachable through static instances, which the
 * fixture clears around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/AppLifecycle.h"
#include "engine/testing/TestWorld.h"
#include "services/ads/AdMobAdsProvider.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MRecBanner.h"
#include "services/ads/MaxAdsProvider.h"
#include "services/ads/SimulatedAdNetwork.h"

namespace {

using Format = SimulatedAdNetwork::Format;
using Network = AdsManager::NetworkType;
using Texts = std::vector<std::string>;

// A coordinator with the simulated network on its object; the adapters are added by each test.
class AdNetworks : public ::testing::Test {
 protected:
  // Clears the static instances before adding the components, so nothing left by an earlier test
  // is picked up. All five formats then start out filling with no latency, and a test that needs a
  // failure changes the script before it initializes an adapter.
  AdNetworks() {
    AdsManager::Instance.reset();
    SimulatedAdNetwork::instance.reset();
    auto& object = t.world().createObject("Adverts");
    ads = &object.addComponent<AdsManager>();
    ads->accountName = AdsManager::Account::GooglePlay;
    network = &object.addComponent<SimulatedAdNetwork>();
    for (Format f :
         {Format::Banner, Format::Interstitial, Format::Rewarded, Format::AppOpen, Format::MediumRectangle}) {
      network->script(f).fill = true;
      network->script(f).latencySeconds = 0.0;
    }
  }
  // Runs before the member t is destroyed, so the static instances are cleared while the world
  // still exists.
  ~AdNetworks() override {
    AdsManager::Instance.reset();
    SimulatedAdNetwork::instance.reset();
  }
  // Adds the adapter to the coordinator's own object and registers it, but leaves Initialize to
  // the test, which may still have settings to make.
  MaxAdsProvider& networkB() {
    auto& b = ads->gameObject().addComponent<MaxAdsProvider>();
    ads->addAdsProvider(b);
    return b;
  }
  AdMobAdsProvider& networkA() {
    auto& a = ads->gameObject().addComponent<AdMobAdsProvider>();
    ads->addAdsProvider(a);
    return a;
  }
  // Compares whole entries of the form format:id, such as interstitial:i1. Each comparison adds 0
  // or 1.
  int loadsOf(const std::string& entry) const {
    int n = 0;
    for (const auto& load : network->loads()) n += load == entry;
    return n;
  }
  // Emits both events without advancing the clock, so the stay in the background takes no game
  // time.
  void focusRegained() {
    t.app().emit(engine::AppEvent::Pause);
    t.app().emit(engine::AppEvent::Resume);
  }

  engine::testing::TestWorld t;
  // Both pointers refer to components in the world of t and own nothing.
  AdsManager* ads = nullptr;
  SimulatedAdNetwork* network = nullptr;
};

// The steps bracket each retry. The first load fails within 0.3 s and the second comes 2 s later,
// before 2.2 s. The third is due 4 s after that: it has not come at 6.0 s but has at 6.4 s.
TEST_F(AdNetworks, NetworkBRetriesFailedLoadsWithADoublingDelayCappedAtAMinute) {
  ads->interstitialNetworkType = Network::Applovin;
  network->script(Format::Interstitial).fill = false;
  auto& b = networkB();
  b.Initialize();
  const std::string entry = "interstitial:" + ads->interstitialAdUnitId;
  t.advance(0.3);
  EXPECT_EQ(loadsOf(entry), 1);
  t.advance(1.9);  // 2 s after the first failure
  EXPECT_EQ(loadsOf(entry), 2);
  t.advance(3.8);
  EXPECT_EQ(loadsOf(entry), 2);
  t.advance(0.4);  // 4 s after the second
  EXPECT_EQ(loadsOf(entry), 3);
  // Game time: a frozen game holds the retries back.
  t.world().setTimeScale(0.0f);
  // The next delay is 8 s, so 20 s would be more than enough if frozen time counted.
  t.advance(20);
  EXPECT_EQ(loadsOf(entry), 3);
  t.world().setTimeScale(1.0f);
  // Filling is switched on before the fourth load, so that load succeeds and sets the attempt
  // counter back to 0.
  network->script(Format::Interstitial).fill = true;
  t.advance(8.1);
  EXPECT_EQ(loadsOf(entry), 4);
  EXPECT_EQ(b._interstitialRetryAttempt, 0);
  EXPECT_TRUE(b.CheckInterstitialIsAvailable());
  // The delay is 2 to the power of the attempt, up to 64 s: attempt 6 gives 64, and attempts 7 and
  // 8 stay there.
  std::vector<double> delays;
  for (int attempt = 1; attempt <= 8; ++attempt) delays.push_back(MaxAdsProvider::retryDelay(attempt));
  EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
}

TEST_F(AdNetworks, ARewardedAdvertPaysOnceAfterItsCountdownAndReArmsAppOpen) {
  ads->rewardedNetworkType = Network::Applovin;
  networkB().Initialize();
  t.advance(0.3);
  ASSERT_TRUE(ads->CheckRewardIsAvailable());
  Texts rewards;
  ads->ShowRewardAd([&](const std::string& status) { rewards.push_back(status); });
  ASSERT_TRUE(network->showing());
  // Showing an advert disarms app-open adverts, so that one does not follow on top of it. The flag
  // comes back after the close.
  EXPECT_FALSE(ads->isReadyToShowAppOpen);
  EXPECT_FALSE(network->closeShowing());  // the countdown runs
  t.advance(SimulatedAdNetwork::kRewardCountdownSeconds);
  EXPECT_TRUE(network->closeShowing());
  // Nothing is showing any more, so a second close is refused and the reward list keeps its single
  // entry.
  EXPECT_FALSE(network->closeShowing());
  EXPECT_EQ(rewards, Texts{"Reward Received."});
  t.advance(1.1);
  EXPECT_TRUE(ads->isReadyToShowAppOpen);
  EXPECT_TRUE(ads->CheckRewardIsAvailable());  // reloaded
}

TEST_F(AdNetworks, FormatsFollowTheRemoteChoiceAtAnyMoment) {
  auto& a = networkA();
  auto& b = networkB();
  ads->admobRewardedID = {"a-rewarded"};
  ads->admobAdPlacement = AdsManager::AdmobAdPlacements::AllPlacements;
  ads->rewardedNetworkType = Network::None;
  a.Initialize();
  b.Initialize();
  t.advance(0.5);
  // Both adapters are initialized, but with the format set to None neither may offer a reward.
  EXPECT_FALSE(ads->CheckRewardIsAvailable());
  ads->rewardedNetworkType = Network::Applovin;  // a remote update after the start
  // Changing the choice gives no advert at once. Even with zero latency the load needs the clock
  // to move, so the advert is there only after the next step.
  EXPECT_FALSE(ads->CheckRewardIsAvailable());
  t.advance(0.1);
  EXPECT_TRUE(b.CheckRewardIsAvailable());
  ads->rewardedNetworkType = Network::Admob;
  // Network B had an advert ready a moment ago, yet stops offering it as soon as the choice names
  // the other network.
  EXPECT_FALSE(b.CheckRewardIsAvailable());
  a.LoadRewardedAD();
  t.advance(0.1);
  EXPECT_TRUE(a.CheckRewardIsAvailable());
  // None hides the advert network A holds without discarding it, as the switch back shows with no
  // new load in between.
  ads->rewardedNetworkType = Network::None;
  EXPECT_FALSE(ads->CheckRewardIsAvailable());
  ads->rewardedNetworkType = Network::Admob;
  EXPECT_TRUE(ads->CheckRewardIsAvailable());  // the held advert serves again
}

TEST_F(AdNetworks, NetworkBShowsAppOpenAtColdStartAndOnReturnWithTheBannerHiddenMeanwhile) {
  ads->appOpenNetworkType = Network::Applovin;
  ads->bannerNetworkType = Network::Applovin;
  int leftSplash = 0;
  ads->OnLoadSceneOnAppOpenCloseOnStart.push_back([&] { ++leftSplash; });
  auto& b = networkB();
  b.Initialize();
  t.advance(0.3);
  // Nobody asked for this advert: the first app-open load shows itself at cold start.
  ASSERT_TRUE(network->showing());
  EXPECT_EQ(network->showingFormat(), Format::AppOpen);
  network->closeShowing();
  EXPECT_EQ(leftSplash, 1);
  // The list is emptied once its callbacks have run, so closing a later app-open advert cannot
  // leave the splash a second time.
  EXPECT_TRUE(ads->OnLoadSceneOnAppOpenCloseOnStart.empty());
  EXPECT_FALSE(ads->isReadyToShowAppOpen);
  t.advance(1.1);
  EXPECT_TRUE(ads->isReadyToShowAppOpen);
  EXPECT_TRUE(b.CheckBannerIsAvailable());

  // Back from the background: the next app-open advert, and the game's hidden banner stays hidden.
  ads->HideBanner();
  focusRegained();
  ASSERT_TRUE(network->showing());
  network->closeShowing();
  t.advance(1.1);
  // Closing the advert and waiting for the re-arm does not bring up another one. That takes a new
  // return from the background.
  EXPECT_FALSE(network->showing());
  ads->ShowHideBanner();
  EXPECT_TRUE(b.CheckBannerIsAvailable());
}

TEST_F(AdNetworks, ATapOnTheOverlayClosesTheAdvert) {
  ads->interstitialNetworkType = Network::Applovin;
  networkB().Initialize();
  t.advance(0.3);
  bool closed = false;
  ads->ShowInterstitial([&](const std::string&) { closed = true; });
  ASSERT_TRUE(network->showing());
  // An interstitial has no countdown, so a single tap in the middle of the screen closes it and
  // runs the callback.
  t.tapAt({0, 0});
  EXPECT_FALSE(network->showing());
  EXPECT_TRUE(closed);
}

TEST_F(AdNetworks, NetworkBReportsABannerOnlyWhileOneHasLoaded) {
  ads->bannerNetworkType = Network::Applovin;
  network->script(Format::Banner).fill = false;
  auto& b = networkB();
  b.Initialize();
  t.advance(0.3);
  EXPECT_FALSE(ads->CheckBannerIsAvailable(nullptr));
  network->script(Format::Banner).fill = true;
  // The first load failed, so the banner is asked for again now that the network fills.
  ads->ShowBanner();
  t.advance(0.1);
  EXPECT_TRUE(b.CheckBannerIsAvailable());
  ads->DestroyBanner();
  EXPECT_FALSE(b.CheckBannerIsAvailable());
  EXPECT_EQ(MaxAdsProvider::bannerPosition(AdsManager::BannerPlacement::Top), 1);
  EXPECT_EQ(MaxAdsProvider::bannerPosition(AdsManager::BannerPlacement::Bottom), 7);
}

TEST_F(AdNetworks, NetworkAFallsBackAlongItsIdListAndStartsFromTheIdThatLastWorked) {
  ads->interstitialNetworkType = Network::Admob;
  ads->admobInterstitialID = {"i1", "i2", "i3"};
  ads->admobAdPlacement = AdsManager::AdmobAdPlacements::AllPlacements;
  network->failingUnits = {"i1", "i2"};
  auto& a = networkA();
  a.Initialize();
  t.advance(0.5);
  // The first two ids fail and each failure moves on to the next id, so the zero-based index stops
  // at 2, on i3.
  EXPECT_EQ(network->loads(), (Texts{"interstitial:i1", "interstitial:i2", "interstitial:i3"}));
  EXPECT_EQ(a._interstitialTierIndex, 2);
  Texts closed;
  ASSERT_TRUE(a.ShowInterstitialAd([&](const std::string& s) { closed.push_back(s); }, {}, {}));
  network->closeShowing();
  EXPECT_EQ(closed, Texts{"Interstitial Shown"});
  t.advance(1.1);  // the re-arm reloads from the id that worked
  EXPECT_EQ(network->loads().back(), "interstitial:i3");
  EXPECT_TRUE(ads->isReadyToShowAppOpen);

  // The advert already loaded from i3 can still be shown. Only the reload after its close meets
  // the failure.
  network->failingUnits.insert("i3");
  a.ShowInterstitialAd({}, {}, {});
  network->closeShowing();
  t.advance(1.1);
  EXPECT_EQ(network->loads().back(), "interstitial:i3");
  EXPECT_EQ(a._interstitialTierIndex, 0);  // past the end: back to the first id, and no more loads
  const auto count = network->loads().size();
  // Unlike network B, which retries on a timer, this adapter starts no load of its own in these
  // five seconds.
  t.advance(5);
  EXPECT_EQ(network->loads().size(), count);
}

TEST_F(AdNetworks, NetworkAAlternatesAppOpenIdsAndShowsTheFirstAtColdStartOnly) {
  ads->appOpenNetworkType = Network::Admob;
  ads->admobAppOpenID = {"o1", "o2"};
  ads->admobAdPlacement = AdsManager::AdmobAdPlacements::AppOpenPlacement;
  auto& a = networkA();
  a.Initialize();
  t.advance(0.5);
  ASSERT_TRUE(network->showing());
  network->closeShowing();
  t.advance(0.1);
  // Closing the first advert loads the next id at once. With two ids the order is o1, o2 and then
  // o1 again.
  EXPECT_EQ(network->loads(), (Texts{"appOpen:o1", "appOpen:o2"}));
  EXPECT_FALSE(network->showing());  // the second load is no cold start
  // Leaves time for the re-arm after the close, so that the return from the background may show
  // the held advert.
  t.advance(1.0);
  focusRegained();
  EXPECT_TRUE(network->showing());
  network->closeShowing();
  t.advance(0.1);
  EXPECT_EQ(network->loads().back(), "appOpen:o1");
}

TEST_F(AdNetworks, NetworkATellsAFailedInterstitialAndStaysArmable) {
  ads->interstitialNetworkType = Network::Admob;
  ads->admobInterstitialID = {"i1"};
  ads->admobAdPlacement = AdsManager::AdmobAdPlacements::AllPlacements;
  network->script(Format::Interstitial).displayFails = true;
  auto& a = networkA();
  a.Initialize();
  t.advance(0.5);
  Texts completed, failed;
  // True only means that an advert was there to show. The display failure arrives later, through
  // the third callback, and the first is never called.
  ASSERT_TRUE(a.ShowInterstitialAd([&](const std::string& s) { completed.push_back(s); }, {},
                                   [&](const std::string& s) { failed.push_back(s); }));
  t.advance(0.1);
  EXPECT_TRUE(completed.empty());
  EXPECT_EQ(failed, Texts{"Interstitial Failed To Show"});
  // The flag must come back after a failure too, or app-open adverts would stay blocked.
  t.advance(1.0);
  EXPECT_TRUE(ads->isReadyToShowAppOpen);
}

TEST_F(AdNetworks, NetworkAKeepsAManualBannerHiddenUntilTheGameAsks) {
  ads->bannerNetworkType = Network::Admob;
  ads->bannerInitState = AdsManager::BannerInitState::ManualInitialize;
  ads->admobAdPlacement = AdsManager::AdmobAdPlacements::AllPlacements;
  auto& a = networkA();
  a.Initialize();
  t.advance(0.5);
  a.LoadAdsPlacements();
  t.advance(0.1);
  // Available means loaded, not visible: a manual banner is held hidden until ShowHideBanner.
  EXPECT_TRUE(a.CheckBannerIsAvailable());
  EXPECT_FALSE(network->bannerVisible(a.bannerView()));
  a.ShowHideBanner();
  EXPECT_TRUE(network->bannerVisible(a.bannerView()));
  a.HideBanner();
  // Re-arming app-open adverts must not bring back a banner the game has hidden.
  a.EnableAppOpenCheck();
  EXPECT_FALSE(network->bannerVisible(a.bannerView()));
}

TEST_F(AdNetworks, ConsentGivenStartsBothNetworksWithTheAgeHonoured) {
  ads->userConsent = AdsManager::UserConsent::ShowConsent;
  ads->activeAdmobAdapter = true;
  // No adapter is added by hand here: giving consent creates both, network A first, and the age of
  // 12 sets the under-age tag.
  ads->OnConsentUser(true, 12);
  ASSERT_EQ(ads->adsProviders().size(), 2u);
  EXPECT_NE(dynamic_cast<AdMobAdsProvider*>(ads->adsProviders()[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<MaxAdsProvider*>(ads->adsProviders()[1].get()), nullptr);
  EXPECT_TRUE(network->underAgeTag);
  t.advance(0.5);
  auto* a = static_cast<AdMobAdsProvider*>(ads->adsProviders()[0].get());
  EXPECT_TRUE(a->_isInitialized);
}

TEST_F(AdNetworks, AConsentErrorStartsNetworkAThreeSecondsLater) {
  network->consentError = "ConsentServiceDown";
  auto& a = networkA();
  a.Initialize();
  // The two steps stop at 2.5 s and 3.5 s, on either side of the 3 s delay.
  t.advance(2.5);
  EXPECT_FALSE(a._isInitialized);
  t.advance(1.0);
  EXPECT_TRUE(a._isInitialized);
}

TEST_F(AdNetworks, AnAdvertEndingAfterItsAdapterIsGoneCallsNothing) {
  ads->rewardedNetworkType = Network::Applovin;
  auto& b = networkB();
  b.Initialize();
  t.advance(0.3);
  bool called = false;
  ASSERT_TRUE(b.ShowRewardedAd([&](const std::string&) { called = true; }, {}, {}));
  // The advert belongs to the simulated network and plays on without its adapter. Closing it after
  // the countdown would normally pay the reward, so the callback must have been cut off.
  b.destroy();
  t.advanceFrames(1);
  t.advance(SimulatedAdNetwork::kRewardCountdownSeconds);
  network->closeShowing();
  EXPECT_FALSE(called);
}

TEST_F(AdNetworks, AMediumRectangleShowsWhileItsObjectIsEnabled) {
  auto& object = t.world().createObject("MRec");
  auto& mrec = object.addComponent<MRecBanner>();
  t.advance(0.1);
  // Kept in a local because it is needed once the object is disabled, when the view must be gone
  // from the network and not merely hidden.
  const int view = mrec.view();
  EXPECT_TRUE(network->bannerVisible(view));
  object.setActive(false);
  EXPECT_FALSE(network->bannerExists(view));
}

TEST_F(AdNetworks, TheSettingsFileIsReadStrictly) {
  std::string error;
  EXPECT_TRUE(network->applySettings(
      R"({"rewarded": {"fill": false, "latencySeconds": 2}, "failingUnits": ["x"]})", error));
  EXPECT_FALSE(network->script(Format::Rewarded).fill);
  EXPECT_EQ(network->failingUnits.count("x"), 1u);
  // In order: not an object, a number for a flag, an unknown format, a negative latency, an id
  // that is no string, and a count of 2 to the power of 32, one more than 32 bits can hold.
  for (const char* bad : {"[]", R"({"rewarded": {"fill": 1}})", R"({"video": {}})",
                          R"({"interstitial": {"latencySeconds": -1}})", R"({"failingUnits": [1]})",
                          R"({"interstitial": {"failuresBeforeFill": 4294967296}})"}) {
    EXPECT_FALSE(network->applySettings(bad, error)) << bad;
  }
  EXPECT_FALSE(network->script(Format::Rewarded).fill);  // a refused document changes nothing
}

}  // namespace
