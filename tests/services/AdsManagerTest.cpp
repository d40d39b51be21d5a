/*
 * Drives AdsManager through two scripted FakeAdNetwork adapters registered in a known order. The
 * fixture puts the manager, both adapters and an inactive notice panel on one object; a test sets
 * ready flags, calls the manager, and reads back the adapters' call lists, the log or the panels
 * under the object. Delays are stepped with t.advance, so no test waits in earnest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "services/ads/AdsManager.h"
#include "tests/support/FakeAdNetwork.h"

namespace {

using testsupport::FakeAdNetwork;
using Calls = std::vector<std::string>;

class Adverts : public ::testing::Test {
 protected:
  Adverts() {
    auto& object = t.world().createObject("Ads");
    ads = &object.addComponent<AdsManager>();
    ads->accountName = AdsManager::Account::GooglePlay;
    auto& panel = object.createChild("No Reward Panel");
    panel.setActive(false);
    ads->noRewardAdPanel = engine::Ref<engine::GameObject>(panel);
    first = &object.addComponent<FakeAdNetwork>();
    second = &object.addComponent<FakeAdNetwork>();
    ads->addAdsProvider(*first);
    ads->addAdsProvider(*second);
  }
  // Counts by name among the children, so a copy made from the inactive template counts too. A
  // child marked for destruction is left out even if it is still listed.
  int shownPanels() const {
    int shown = 0;
    for (const auto& child : ads->gameObject().children()) {
      if (child->activeSelf() && !child->destroying() && child->name() == "No Reward Panel") ++shown;
    }
    return shown;
  }

  engine::testing::TestWorld t;
  AdsManager* ads = nullptr;
  FakeAdNetwork* first = nullptr;
  FakeAdNetwork* second = nullptr;
};

TEST_F(Adverts, WithoutAccountNothingIsReadyAndNothingShows) {
  ads->accountName = AdsManager::Account::None;
  first->rewardReady = first->interstitialReady = true;
  engine::test::LogCapture log;
  EXPECT_FALSE(ads->CheckRewardIsAvailable());
  EXPECT_FALSE(ads->CheckInterstitialIsAvailable());
  ads->ShowRewardAd([](const std::string&) {});
  ads->ShowInterstitial();
  EXPECT_TRUE(first->calls.empty());
  // The whole log is compared, so an extra or missing line fails: the four calls above leave three
  // lines between them.
  EXPECT_EQ(log.joined(), "No Account Selected!\nNo Account Selected!\nNo Account Selected!\n");
}

TEST_F(Adverts, TheFirstReadyAdapterInListOrderServes) {
  EXPECT_FALSE(ads->CheckRewardIsAvailable());
  second->rewardReady = true;
  second->interstitialReady = true;
  EXPECT_TRUE(ads->CheckRewardIsAvailable());
  EXPECT_TRUE(ads->CheckInterstitialIsAvailable());
  // From here both adapters have a reward but only the second has an interstitial, so list order
  // settles the first show and readiness the second.
  first->rewardReady = true;

  std::vector<std::string> rewards;
  ads->ShowRewardAd([&](const std::string& status) { rewards.push_back(status); });
  ads->ShowInterstitial();
  EXPECT_EQ(first->calls, (Calls{"ShowRewardedAd"}));
  EXPECT_EQ(second->calls, (Calls{"ShowInterstitialAd"}));
  first->close();
  EXPECT_EQ(rewards, (std::vector<std::string>{"closed"}));
}

TEST_F(Adverts, ARewardAskedForWithNoneReadyShowsTheNoticeForOneAndAHalfRealSeconds) {
  bool called = false;
  // With the game clock stopped, a notice timed in game seconds would never go away.
  t.world().setTimeScale(0.0f);
  ads->ShowRewardAd([&](const std::string&) { called = true; });
  EXPECT_EQ(shownPanels(), 1);
  t.advance(1.4);
  EXPECT_EQ(shownPanels(), 1);
  // 1.4 + 0.2 = 1.6 seconds, just past the limit.
  t.advance(0.2);
  EXPECT_EQ(shownPanels(), 0);
  EXPECT_FALSE(called);
  EXPECT_FALSE(ads->noRewardAdPanel->activeSelf());
}

TEST_F(Adverts, AnInterstitialWithNoneReadyIsSkippedAndOneThatCannotShowReportsFailure) {
  int failures = 0;
  auto failed = [&](const std::string&) { ++failures; };
  ads->ShowInterstitial({}, {}, failed);
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(first->calls.empty());
  // Ready but unable to show is the case that reaches the failure callback; having nothing ready,
  // as above, does not.
  first->interstitialReady = true;
  first->showSucceeds = false;
  ads->ShowInterstitial({}, {}, failed);
  EXPECT_EQ(failures, 1);
}

TEST_F(Adverts, AGoneAdapterIsPassedOver) {
  second->rewardReady = true;
  first->destroy();
  t.advanceFrames(1);
  EXPECT_TRUE(ads->CheckRewardIsAvailable());
}

TEST_F(Adverts, ALaterCoordinatorDestroysItself) {
  auto& other = t.world().createObject("Ads 2").addComponent<AdsManager>();
  // Taken before the frame runs, because the plain reference dangles once the component is
  // destroyed while the Ref then tests false.
  engine::Ref<AdsManager> otherRef(other);
  t.advanceFrames(1);
  EXPECT_FALSE(otherRef);
  EXPECT_EQ(AdsManager::Instance.get(), ads);
}

}  // namespace
