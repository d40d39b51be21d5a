#pragma once

#include "services/ads/IAdsProvider.h"

// Cross-promotion as one more banner and interstitial source of the coordinator; it forwards to the
// live CrossPromotionManager and ignores the coordinator's network choice.
class CrossPromotionAdsProvider : public IAdsProvider {
 public:
  void Initialize() override {}
  bool ShowBannerAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override;
  bool ShowInterstitialAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override;
  bool ShowRewardedAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override;
  void LoadBannerAD() override;
  void LoadInterstitialAD() override {}
  void LoadRewardedAD() override {}
  void LoadAppOpenAD() override {}
  bool CheckRewardIsAvailable() override { return false; }
  bool CheckInterstitialIsAvailable() override;
  bool CheckBannerIsAvailable() override;
  void HideBanner() override;
  void ShowHideBanner() override;
  void DestroyBanner() override;
};
