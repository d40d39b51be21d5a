#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/ads/AdCallback.h"
#include "services/ads/AdsManager.h"
#include "services/ads/IAdsProvider.h"
#include "services/ads/SimulatedAdNetwork.h"

// The adapter of advert network A. It serves the formats whose network field names `Admob`. It asks
// the network's consent service before it starts the network, loads interstitial, rewarded and
// app-open adverts from ordered lists of unit ids (falling back along a list when a load fails),
// shows an app-open advert once at cold start and again on every return to the foreground while
// app-open adverts are armed, and shortly after each full-screen advert re-arms them, brings the
// banner back and reloads.
//
// Callbacks belong to one show: they run at most once, never after that advert ended or once this
// adapter is gone.
class AdMobAdsProvider : public IAdsProvider {
 public:
  // The network's published sample units, used by every load while test adverts are on.
  std::string sampleBannerId = "sample-banner";
  std::string sampleInterstitialId = "sample-interstitial";
  std::string sampleRewardedId = "sample-rewarded";
  std::string sampleAppOpenId = "sample-app-open";

  bool _showAppOpenOnFirstOpen = false;
  int _interstitialTierIndex = 0;
  int _rewardTierIndex = 0;
  int _appOpenTierIndex = 0;
  bool _isBannerLoaded = false;
  bool _isInitialized = false;
  bool _checkBannerStateForManual = false;

  void awake() override;
  void visitFields(engine::FieldVisitor& v) override;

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

  void OnConsentInfoUpdated(const std::string& error, bool canRequestAds);
  void InitializeAds();
  void LoadAdsPlacements();
  void ShowAppOpenAD();
  void EnableAppOpenCheck();
  void OnApplicationFocus(bool hasFocus);
  bool CheckADsInitialized() const { return _isInitialized; }
  bool CheckBannerToShow() const;
  bool CheckInterstitialToShow() const;
  bool CheckRewardToShow() const;
  bool CheckAppOpenToShow() const;
  int bannerView() const { return bannerView_; }

 private:
  using Format = SimulatedAdNetwork::Format;
  struct Tier {
    std::string held;  // the unit whose loaded advert the next show uses
    bool loading = false;
  };
  SimulatedAdNetwork& sdk();
  bool serves(Format format) const;
  Tier& tier(Format format);
  int& tierIndex(Format format);
  const std::vector<std::string>& ids(Format format) const;
  const std::string& sampleId(Format format) const;
  bool heldReady(Format format);
  void loadFull(Format format);
  void onFullLoaded(Format format, const std::string& unit, bool filled, const std::string& error);
  void armLater(double seconds);

  AdsManager* ads_ = nullptr;
  Tier interstitial_, rewarded_, appOpen_;
  int bannerView_ = 0;
  bool bannerHiddenByGame_ = false;
  std::uint64_t show_ = 0;
  AdCallback onCompleteInterstitial_, onFailedInterstitial_;
};

// A second implementation of the adapter interface that the build never uses: every operation
// reports that it is not implemented and does nothing.
class AdmobMediationAdsProvider : public IAdsProvider {
 public:
  void Initialize() override { notImplemented("Initialize"); }
  bool ShowBannerAd(AdCallback, AdCallback, AdCallback) override { return notImplemented("ShowBannerAd"); }
  bool ShowInterstitialAd(AdCallback, AdCallback, AdCallback) override {
    return notImplemented("ShowInterstitialAd");
  }
  bool ShowRewardedAd(AdCallback, AdCallback, AdCallback) override {
    return notImplemented("ShowRewardedAd");
  }
  void LoadBannerAD() override { notImplemented("LoadBannerAD"); }
  void LoadInterstitialAD() override { notImplemented("LoadInterstitialAD"); }
  void LoadRewardedAD() override { notImplemented("LoadRewardedAD"); }
  void LoadAppOpenAD() override { notImplemented("LoadAppOpenAD"); }
  bool CheckRewardIsAvailable() override { return notImplemented("CheckRewardIsAvailable"); }
  bool CheckInterstitialIsAvailable() override { return notImplemented("CheckInterstitialIsAvailable"); }
  bool CheckBannerIsAvailable() override { return notImplemented("CheckBannerIsAvailable"); }
  void HideBanner() override { notImplemented("HideBanner"); }
  void ShowHideBanner() override { notImplemented("ShowHideBanner"); }
  void DestroyBanner() override { notImplemented("DestroyBanner"); }

 private:
  static bool notImplemented(const char* operation);
};
