#pragma once

#include <string>

#include "engine/core/Component.h"
#include "services/ads/AdCallback.h"
#include "services/ads/AdsManager.h"
#include "services/ads/IAdsProvider.h"
#include "services/ads/SimulatedAdNetwork.h"

// The adapter of advert network B. It serves a format only while the coordinator's network field
// for it names `Applovin`. Failed interstitial and rewarded loads are retried after 2, 4, 8 ... s of
// game time, capped at 64 s; an app-open advert is shown at cold start and whenever the game comes
// back to the foreground while app-open adverts are armed, with the banner hidden meanwhile.
//
// Callbacks belong to one show: they run at most once, never after that advert ended or once this
// adapter is gone, and a load failure never reaches the callbacks of an earlier show.
class MaxAdsProvider : public IAdsProvider {
 public:
  static constexpr int kMaxRetryExponent = 6;

  int _interstitialRetryAttempt = 0;
  int _rewardedRetryAttempt = 0;
  bool _appOpenCheckForColdStart = true;
  bool _bannerIsHiddenForAppOpen = false;
  bool _checkBannerStateForManual = false;
  bool _isBannerLoaded = false;

  void awake() override;

  void Initialize() override;
  bool ShowBannerAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override;
  bool ShowInterstitialAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override;
  bool ShowRewardedAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override;
  void LoadBannerAD() override;
  void LoadInterstitialAD() override;
  void LoadRewardedAD() override;
  void LoadAppOpenAD() override;
  bool CheckRewardIsAvailable() override;
  bool CheckInterstitialIsAvailable() override;
  bool CheckBannerIsAvailable() override;
  void HideBanner() override;
  void ShowHideBanner() override;
  void DestroyBanner() override;

  void ShowAppOpenIfReady();
  void ChangeAppOpenStatusToShow();
  void OnApplicationFocus(bool hasFocus);
  bool initialized() const { return initialized_; }
  // The SDK's banner position for the coordinator's placement.
  static int bannerPosition(AdsManager::BannerPlacement placement);
  // Seconds before the next load after `attempt` failures in a row.
  static double retryDelay(int attempt);

 private:
  using Format = SimulatedAdNetwork::Format;
  bool serves(AdsManager::NetworkType field) const;
  SimulatedAdNetwork& sdk();
  void onSdkInitialised();
  void load(Format format);
  void onLoaded(Format format, bool filled, const std::string& error);
  void retryLater(Format format);

  AdsManager* ads_ = nullptr;
  bool initialized_ = false;
  bool loading_[5] = {};
  int banner_ = 0;
  bool bannerHiddenByGame_ = false;
  std::uint64_t show_ = 0;  // tells the events of an ended show apart
  AdCallback interstitialDone_, interstitialFailed_;
  AdCallback rewardDone_;
};
