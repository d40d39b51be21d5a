#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ads/AdCallback.h"
#include "services/ads/IAdsProvider.h"

// The advert coordinator singleton, kept for the whole run. Game code checks and shows rewarded and
// interstitial adverts through it; it forwards to its ad-network adapters in list order, the first
// adapter that has an advert ready serving it. With no adapter (this build) nothing is ever ready.
class AdsManager : public engine::Component {
 public:
  enum class Account { GooglePlay = 0, AppStore = 1, Amazon = 2, None = 3 };

  static engine::Ref<AdsManager> Instance;

  // Scene settings.
  Account accountName = Account::None;              // None turns showing and the checks off
  engine::Ref<engine::GameObject> noRewardAdPanel;  // template shown when no rewarded advert is ready

  void awake() override;
  void visitFields(engine::FieldVisitor& v) override;

  // Appends an adapter (a component of this object) to the list the coordinator asks in order.
  void addAdsProvider(IAdsProvider& provider);
  const std::vector<engine::Ref<IAdsProvider>>& adsProviders() const { return _adsProviders; }

  bool CheckRewardIsAvailable();
  // Shows a rewarded advert on the first adapter that has one ready; with none ready, shows a copy
  // of the no-reward panel for 1.5 s of real time and calls nothing. `placement` is ignored.
  void ShowRewardAd(AdCallback onComplete, AdCallback onSkipped = {}, AdCallback onFailed = {},
                    const std::string& placement = {});
  bool CheckInterstitialIsAvailable();
  // Shows an interstitial on the first adapter that has one ready, else does nothing. When that
  // adapter cannot show it after all, the failure callback runs.
  void ShowInterstitial(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {},
                        const std::string& placement = {});

 private:
  bool accountSelected(bool logWhenNone) const;
  IAdsProvider* firstReady(bool (IAdsProvider::*check)());
  void showNoRewardPanel();

  std::vector<engine::Ref<IAdsProvider>> _adsProviders;
};
