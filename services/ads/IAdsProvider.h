#pragma once

#include "engine/core/Component.h"
#include "engine/services/Subscription.h"
#include "services/ads/AdCallback.h"

class AdsManager;

// An ad-network adapter: a component on the advert coordinator's object that serves the formats the
// coordinator assigns to its network. Every operation acts only on such a format; the others answer
// false or do nothing. All calls come from the main thread and callbacks are delivered on it. A show
// that cannot display its advert must call its failure callback, so waiting callers can go on.
class IAdsProvider : public engine::Component {
 public:
  // Brings up the network and loads the formats that are this adapter's.
  virtual void Initialize() = 0;
  // True when a show was requested. The interstitial completion runs when the advert closes, the
  // rewarded completion when the reward is earned.
  virtual bool ShowBannerAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) = 0;
  virtual bool ShowInterstitialAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) = 0;
  virtual bool ShowRewardedAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) = 0;
  virtual void LoadBannerAD() = 0;
  virtual void LoadInterstitialAD() = 0;
  virtual void LoadRewardedAD() = 0;
  virtual void LoadAppOpenAD() = 0;
  virtual bool CheckRewardIsAvailable() = 0;
  virtual bool CheckInterstitialIsAvailable() = 0;
  virtual bool CheckBannerIsAvailable() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowHideBanner() = 0;
  virtual void DestroyBanner() = 0;

 protected:
  // The coordinator this adapter serves: the one on its own object, else the live one.
  AdsManager* findCoordinator() const;
  // Calls `onFocus(true)` whenever the game comes back to the foreground, never once this adapter
  // is gone.
  void watchFocus(void (*onFocus)(IAdsProvider&, bool hasFocus));

 private:
  engine::Subscription focus_;
};
