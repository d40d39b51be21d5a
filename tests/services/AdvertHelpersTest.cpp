/*
 * Covers small components that sit on top of the services: BannerShow and RewardedButton, which
 * pass requests to AdsManager and its fake adapters, and NotificationsHandler, which fills a
 * recording scheduler. The advert fixture resets two statics, AdsManager::Instance and
 * BannerShow::OnShowBanner, before and after each test because they outlive the test world.
 * Rewards are paid by hand through earnReward(), which lets a test change the scene between the
 * click and the payment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "platform/RecordingNotificationScheduler.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BannerShow.h"
#include "services/ads/RewardedButton.h"
#include "services/notifications/NotificationsHandler.h"
#include "tests/support/FakeAdNetwork.h"

namespace {

using testsupport::FakeAdNetwork;
using Calls = std::vector<std::string>;

class AdvertHelpers : public ::testing::Test {
 protected:
  AdvertHelpers() {
    AdsManager::Instance.reset();
    BannerShow::OnShowBanner = false;
    auto& object = t.world().createObject("Ads");
    ads = &object.addComponent<AdsManager>();
    ads->accountName = AdsManager::Account::GooglePlay;
    first = &object.addComponent<FakeAdNetwork>();
    second = &object.addComponent<FakeAdNetwork>();
    ads->addAdsProvider(*first);
    ads->addAdsProvider(*second);
  }
  ~AdvertHelpers() override {
    AdsManager::Instance.reset();
    BannerShow::OnShowBanner = false;
  }
  // The key is set while the object is inactive, so the component already finds it when it is
  // switched on. If that key is stored as unlocked, the object comes back hidden.
  RewardedButton& rewardedButton(const std::string& key) {
    auto& object = t.world().createObject("Unlock");
    object.setActive(false);
    object.addComponent<engine::Button>();
    auto& button = object.addComponent<RewardedButton>();
    button.prefName = key;
    object.setActive(true);
    return button;
  }

  engine::testing::TestWorld t;
  AdsManager* ads = nullptr;
  FakeAdNetwork* first = nullptr;
  FakeAdNetwork* second = nullptr;
};

TEST_F(AdvertHelpers, TheFirstBannerRequestWalksTheAdaptersAndLaterOnesOnlyShowAgain) {
  second->bannerReady = true;
  auto& banner = t.world().createObject("Banner").addComponent<BannerShow>();
  // The first adapter has no banner and is told to load one; the walk then goes on to the second,
  // which is ready and shows.
  banner.ShowBanner();
  EXPECT_EQ(first->calls, (Calls{"LoadBannerAD"}));
  EXPECT_EQ(second->calls, (Calls{"ShowBannerAd"}));
  banner.HideBanner();
  // After the first request nothing is loaded or chosen again: hiding and showing go to both
  // adapters, whichever of them has the banner.
  banner.ShowBanner();
  EXPECT_EQ(first->calls, (Calls{"LoadBannerAD", "HideBanner", "ShowHideBanner"}));
  EXPECT_EQ(second->calls, (Calls{"ShowBannerAd", "HideBanner", "ShowHideBanner"}));
}

TEST_F(AdvertHelpers, CheckBannerSkipsTheAdapterItIsGiven) {
  second->bannerReady = true;
  // The only adapter with a banner is the one left out, so the answer is no; leaving out the other
  // one finds it.
  EXPECT_FALSE(ads->CheckBannerIsAvailable(second));
  EXPECT_TRUE(ads->CheckBannerIsAvailable(first));
}

TEST_F(AdvertHelpers, ARewardedButtonUnlocksItsItemForGoodOnceTheAdvertPays) {
  first->rewardReady = true;
  auto& button = rewardedButton("Unlock_Chef_Hat");
  // Shown again and again while locked, it still asks for one advert per click.
  button.gameObject().setActive(false);
  button.gameObject().setActive(true);
  button.getComponent<engine::Button>()->click();
  // Switching the object off and on must not add a second click handler, which would show up here
  // as two adverts.
  EXPECT_EQ(first->rewardShows, 1);
  EXPECT_TRUE(button.gameObject().activeSelf());
  // The unlock happens on payment, not on the click: until this line the button is still visible.
  first->earnReward();
  EXPECT_FALSE(button.gameObject().activeSelf());
  EXPECT_EQ(t.prefs().getInt("Unlock_Chef_Hat"), 1);
}

TEST_F(AdvertHelpers, ARewardedButtonWhoseItemIsUnlockedHidesAtOnce) {
  t.prefs().setInt("Unlock_Chef_Hat", 1);
  auto& button = rewardedButton("Unlock_Chef_Hat");
  EXPECT_TRUE(button.isItemUnlocked);
  EXPECT_FALSE(button.gameObject().activeSelf());
}

TEST_F(AdvertHelpers, ARewardPaidAfterTheButtonIsGoneIsIgnored) {
  first->rewardReady = true;
  auto& button = rewardedButton("Unlock_Chef_Hat");
  button.getComponent<engine::Button>()->click();
  button.gameObject().destroy();
  t.advanceFrames(1);
  // The adapter still holds the callback although its button has been destroyed, so the callback
  // must notice that and store nothing.
  first->earnReward();
  EXPECT_EQ(t.prefs().getInt("Unlock_Chef_Hat"), 0);
}

class Notifications : public ::testing::Test {
 protected:
  Notifications() {
    scheduler =
        &t.world().setService<NotificationScheduler>(std::make_unique<RecordingNotificationScheduler>());
  }
  // The cast relies on the RecordingNotificationScheduler installed in the constructor.
  const std::vector<LocalNotification>& pending() const {
    return static_cast<RecordingNotificationScheduler*>(scheduler)->pending();
  }
  engine::testing::TestWorld t;
  NotificationScheduler* scheduler = nullptr;
};

TEST_F(Notifications, EachStartLeavesOneReminderADayAheadAndDropsTheEnergyNotice) {
  t.world().createObject("Notifications").addComponent<NotificationsHandler>();
  t.advanceFrames(1);
  NotificationsHandler::BellDailyRewNotification();
  // The start has queued the daily reminder at index 0, and the call above adds the energy notice
  // behind it, due in 600 seconds.
  ASSERT_EQ(pending().size(), 2u);
  EXPECT_EQ(pending()[1].title, "Energy Restored");
  EXPECT_EQ(pending()[1].delaySeconds, 600);
  EXPECT_EQ(pending()[1].smallIcon, "bell");

  t.world().createObject("Notifications 2").addComponent<NotificationsHandler>();
  t.advanceFrames(1);
  // A second start clears both earlier notices and queues one new reminder, so reminders do not
  // pile up from run to run.
  ASSERT_EQ(pending().size(), 1u);
  const LocalNotification& reminder = pending()[0];
  EXPECT_EQ(reminder.title, "Panquette");
  EXPECT_EQ(reminder.message, "Customer are hungry! Please serve them!");
  // 23 hours, or 82800 seconds.
  EXPECT_EQ(reminder.delaySeconds, 23 * 3600);
  EXPECT_EQ(reminder.smallIcon, "heart");
  // The id must not be negative and must stay below the largest 32-bit signed integer.
  EXPECT_GE(reminder.id, 0);
  EXPECT_LT(reminder.id, 2147483647);
}

}  // namespace
