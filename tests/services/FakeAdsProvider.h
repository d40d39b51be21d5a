#pragma once

#include <string>
#include <vector>

#include "services/ads/IAdsProvider.h"

namespace adstest {

// An adapter whose readiness the test sets; it keeps the callbacks of the last show so the test can
// close the advert.
class FakeAdsProvider final : public IAdsProvider {
 public:
  bool rewardReady = false;
  bool interstitialReady = false;
  bool showSucceeds = true;
  std::vector<std::string> calls;
  AdCallback completed, skipped, failed;

  void Initialize() override { calls.push_back("Initialize"); }
  bool ShowBannerAd(AdCallback, AdCallback, AdCallback) override { return false; }
  bool ShowInterstitialAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override {
    calls.push_back("ShowInterstitialAd");
    return keep(onComplete, onSkipped, onFailed);
  }
  bool ShowRewardedAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override {
    calls.push_back("ShowRewardedAd");
    return keep(onComplete, onSkipped, onFailed);
  }
  void LoadBannerAD() override {}
  void LoadInterstitialAD() override {}
  void LoadRewardedAD() override {}
  void LoadAppOpenAD() override {}
  bool CheckRewardIsAvailable() override { return rewardReady; }
  bool CheckInterstitialIsAvailable() override { return interstitialReady; }
  bool CheckBannerIsAvailable() override { return false; }
  void HideBanner() override {}
  void ShowHideBanner() override {}
  void DestroyBanner() override {}

  // The advert closes: a copy of the callback runs, as an adapter's event handler would.
  void close() {
    if (AdCallback done = completed) done("closed");
  }

 private:
  bool keep(AdCallback& onComplete, AdCallback& onSkipped, AdCallback& onFailed) {
    if (!showSucceeds) return false;
    completed = onComplete;
    skipped = onSkipped;
    failed = onFailed;
    return true;
  }
};

}  // namespace adstest
