#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/ads/IAdsProvider.h"

namespace testsupport {

// An ad network whose readiness the test sets and whose adverts the test ends. It records every
// call, counts the adverts it showed, and keeps the callbacks of the last show so a test can also
// deliver a stray or late callback the way a real adapter's event handler might.
class FakeAdNetwork final : public IAdsProvider {
 public:
  bool rewardReady = false;
  bool interstitialReady = false;
  bool bannerReady = false;
  bool showSucceeds = true;  // false: a show is refused and no callback is kept
  std::vector<std::string> calls;
  int rewardShows = 0;
  int interstitialShows = 0;
  // The callbacks of the last advert shown, of either format.
  AdCallback completed, skipped, failed;

  void Initialize() override { calls.push_back("Initialize"); }
  bool ShowBannerAd(AdCallback, AdCallback, AdCallback) override {
    calls.push_back("ShowBannerAd");
    return bannerReady;
  }
  bool ShowInterstitialAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override {
    calls.push_back("ShowInterstitialAd");
    if (!keep(onComplete, onSkipped, onFailed)) return false;
    ++interstitialShows;
    pendingInterstitial_ = std::move(onComplete);
    return true;
  }
  bool ShowRewardedAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override {
    calls.push_back("ShowRewardedAd");
    if (!keep(onComplete, onSkipped, onFailed)) return false;
    ++rewardShows;
    pendingReward_ = std::move(onComplete);
    return true;
  }
  void LoadBannerAD() override { calls.push_back("LoadBannerAD"); }
  void LoadInterstitialAD() override {}
  void LoadRewardedAD() override {}
  void LoadAppOpenAD() override {}
  bool CheckRewardIsAvailable() override { return rewardReady; }
  bool CheckInterstitialIsAvailable() override { return interstitialReady; }
  bool CheckBannerIsAvailable() override { return bannerReady; }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void ShowHideBanner() override { calls.push_back("ShowHideBanner"); }
  void DestroyBanner() override {}

  // The last advert closes. The completion stays kept, so calling this again sends a stray second
  // callback; a copy runs because the callback may show the next advert and replace `completed`.
  void close() {
    if (AdCallback done = completed) done("closed");
  }
  // The player watched the rewarded advert to its end: its completion runs once.
  void earnReward() { finish(pendingReward_, "rewarded"); }
  // The interstitial closed: its completion runs once.
  void closeInterstitial() { finish(pendingInterstitial_, "closed"); }
  bool rewardPending() const { return static_cast<bool>(pendingReward_); }

 private:
  bool keep(const AdCallback& onComplete, const AdCallback& onSkipped, const AdCallback& onFailed) {
    if (!showSucceeds) return false;
    completed = onComplete;
    skipped = onSkipped;
    failed = onFailed;
    return true;
  }
  static void finish(AdCallback& pending, const char* message) {
    AdCallback callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(message);
  }

  AdCallback pendingReward_;
  AdCallback pendingInterstitial_;
};

}  // namespace testsupport
