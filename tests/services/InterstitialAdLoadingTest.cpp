/*
 * Checks the countdown that precedes an interstitial advert, from the request to the action that
 * was waiting on it. The fixture wires an ads manager, a fake network and the countdown component
 * into one test world. A request with an advert ready freezes the game and counts down; closing
 * the advert, or a failure on the way, runs the waiting actions and lets time go on. Each action
 * records the time scale it ran at, which shows its place in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialAdLoading.h"
#include "tests/support/FakeAdNetwork.h"

namespace {

using testsupport::FakeAdNetwork;

class Countdown : public ::testing::Test {
 protected:
  Countdown() {
    auto& adsObject = t.world().createObject("Ads");
    ads = &adsObject.addComponent<AdsManager>();
    ads->accountName = AdsManager::Account::GooglePlay;
    network = &adsObject.addComponent<FakeAdNetwork>();
    ads->addAdsProvider(*network);

    auto& object = t.world().createObject("Interstitial");
    auto& panel = object.createChild("Loading Panel");
    // The panel starts hidden, so a visible panel later can only be the countdown's doing.
    panel.setActive(false);
    label = &panel.createChild("321").addComponent<engine::Text>();
    label->setText("3");
    loading = &object.addComponent<InterstitialAdLoading>();
    loading->loadingPanel = engine::Ref<engine::GameObject>(panel);
    loading->loading321Text = engine::Ref<engine::Text>(label);
  }
  bool panelShown() const { return loading->loadingPanel->activeSelf(); }
  auto action(const char* name) {
    // The scale is read when the action runs, not when it is made; std::to_string prints six
    // decimals, hence "1.000000" in the expected texts.
    return [this, name] {
      ran.push_back(std::string(name) + " at scale " + std::to_string(t.world().timeScale()));
    };
  }

  engine::testing::TestWorld t;
  AdsManager* ads = nullptr;
  FakeAdNetwork* network = nullptr;
  InterstitialAdLoading* loading = nullptr;
  engine::Text* label = nullptr;
  std::vector<std::string> ran;
};

TEST_F(Countdown, WithNoAdvertReadyTheActionRunsAtOnce) {
  loading->loading_wait_panel(action("pause"));
  EXPECT_EQ(ran, (std::vector<std::string>{"pause at scale 1.000000"}));
  EXPECT_FALSE(panelShown());
  EXPECT_FALSE(loading->countingDown());
}

TEST_F(Countdown, CountsDownInRealTimeWhileFrozenThenShowsTheAdvertAndResumesAfterIt) {
  network->interstitialReady = true;
  loading->loading_wait_panel(action("pause"));
  EXPECT_EQ(t.world().timeScale(), 0.0f);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(label->text(), "3");
  // The extra 0.05 s puts the checks just past whole seconds: 1.05, 2.05 and 3.05. The label
  // already reads "0" at 3.05, but the advert is asked for only by 3.15.
  t.advance(1.05);
  EXPECT_EQ(label->text(), "2");
  t.advance(1.0);
  EXPECT_EQ(label->text(), "1");
  t.advance(1.0);
  EXPECT_EQ(label->text(), "0");
  EXPECT_TRUE(network->calls.empty());
  t.advance(0.1);
  EXPECT_EQ(network->calls, (std::vector<std::string>{"ShowInterstitialAd"}));
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(t.world().timeScale(), 0.0f);

  network->close();
  // The action runs before time is released: it sees scale 0, and the scale is back at 1 once
  // close() returns.
  EXPECT_EQ(ran, (std::vector<std::string>{"pause at scale 0.000000"}));
  EXPECT_EQ(t.world().timeScale(), 1.0f);
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(label->text(), "3");
  network->close();  // a stray second callback changes nothing
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(Countdown, WhenNoAdvertCanBeShownTheActionStillRunsAndTheGameResumes) {
  struct Case {
    const char* name;
    void (*during)(FakeAdNetwork&);
  };
  const std::vector<Case> cases = {
      {"no longer ready", [](FakeAdNetwork& n) { n.interstitialReady = false; }},
      {"fails to show", [](FakeAdNetwork& n) { n.showSucceeds = false; }},
  };
  for (const auto& c : cases) {
    // The rounds share one fixture, so the record and both flags changed by the round before are
    // put back first.
    ran.clear();
    network->interstitialReady = true;
    network->showSucceeds = true;
    loading->loading_wait_panel(action("pause"));
    t.advance(1.5);
    // The change comes at 1.5 s, after the countdown has begun with an advert ready; 2.0 s more
    // reaches 3.5, past its end.
    c.during(*network);
    t.advance(2.0);
    EXPECT_EQ(ran.size(), 1u) << c.name;
    EXPECT_EQ(t.world().timeScale(), 1.0f) << c.name;
    EXPECT_FALSE(panelShown()) << c.name;
    EXPECT_EQ(label->text(), "3") << c.name;
  }
}

TEST_F(Countdown, AFailureReportedByTheAdapterEndsTheWait) {
  network->interstitialReady = true;
  loading->loading_wait_panel(action("pause"));
  t.advance(3.2);
  ASSERT_TRUE(network->failed);
  network->failed("no fill");
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(t.world().timeScale(), 1.0f);
}

TEST_F(Countdown, ASecondRequestDuringACountdownRunsWithTheFirstAfterOneAdvert) {
  network->interstitialReady = true;
  loading->loading_wait_panel(action("pause"));
  t.advance(0.5);
  loading->loading_wait_panel(action("half target"));
  // The total is 3.5 s. Had the second request restarted the count at 0.5, the advert would not be
  // due until after 3.55 and no call would be seen here.
  t.advance(3.0);
  EXPECT_EQ(network->calls.size(), 1u);
  EXPECT_TRUE(ran.empty());
  network->close();
  EXPECT_EQ(ran, (std::vector<std::string>{"pause at scale 0.000000", "half target at scale 0.000000"}));
  EXPECT_EQ(t.world().timeScale(), 1.0f);
}

TEST_F(Countdown, SwitchingTheCountdownOffMidwayStillRunsTheAction) {
  network->interstitialReady = true;
  loading->loading_wait_panel(action("pause"));
  t.advance(1.2);
  loading->gameObject().setActive(false);
  // No time passes between the switch-off and this check, so the action must run during the
  // switch-off itself.
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(t.world().timeScale(), 1.0f);
  t.advance(3.0);
  EXPECT_TRUE(network->calls.empty());
}

}  // namespace
