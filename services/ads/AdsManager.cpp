#include "services/ads/AdsManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Ref<AdsManager> AdsManager::Instance;

PANQUETTE_REGISTER_COMPONENT(AdsManager);

namespace {

constexpr double kNoRewardPanelSeconds = 1.5;

}  // namespace

void AdsManager::awake() { engine::claimSingleton(Instance, *this); }

void AdsManager::visitFields(engine::FieldVisitor& v) {
  v("accountName", accountName);
  v("noRewardAdPanel", noRewardAdPanel);
}

void AdsManager::addAdsProvider(IAdsProvider& provider) { _adsProviders.emplace_back(&provider); }

bool AdsManager::accountSelected(bool logWhenNone) const {
  if (accountName != Account::None) return true;
  if (logWhenNone) engine::logError("No Account Selected!");
  return false;
}

IAdsProvider* AdsManager::firstReady(bool (IAdsProvider::*check)()) {
  for (const auto& ref : _adsProviders) {
    IAdsProvider* provider = ref.get();
    if (provider && (provider->*check)()) return provider;
  }
  return nullptr;
}

bool AdsManager::CheckRewardIsAvailable() {
  if (!accountSelected(true)) return false;
  return firstReady(&IAdsProvider::CheckRewardIsAvailable) != nullptr;
}

bool AdsManager::CheckInterstitialIsAvailable() {
  if (!accountSelected(false)) return false;
  return firstReady(&IAdsProvider::CheckInterstitialIsAvailable) != nullptr;
}

void AdsManager::ShowRewardAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed,
                              const std::string&) {
  if (!accountSelected(true)) return;
  if (IAdsProvider* provider = firstReady(&IAdsProvider::CheckRewardIsAvailable)) {
    provider->ShowRewardedAd(std::move(onComplete), std::move(onSkipped), std::move(onFailed));
    return;
  }
  showNoRewardPanel();
}

void AdsManager::ShowInterstitial(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed,
                                  const std::string&) {
  if (!accountSelected(true)) return;
  IAdsProvider* provider = firstReady(&IAdsProvider::CheckInterstitialIsAvailable);
  if (!provider) return;
  // The adapter keeps its own copies; ours tells a caller that waits for the advert that none came.
  AdCallback failed = onFailed;
  if (!provider->ShowInterstitialAd(std::move(onComplete), std::move(onSkipped), std::move(onFailed)) &&
      failed) {
    failed("interstitial not shown");
  }
}

void AdsManager::showNoRewardPanel() {
  engine::GameObject* panelTemplate = noRewardAdPanel.get();
  if (!panelTemplate) return;
  engine::GameObject& panel = world().instantiate(*panelTemplate, &gameObject());
  panel.setActive(true);
  engine::Ref<engine::GameObject> shown(panel);
  // Real time: the notice must also go away while the game is frozen behind a dialog.
  invoke(
      "noRewardAdPanel", kNoRewardPanelSeconds,
      [shown] {
        if (engine::GameObject* p = shown.get()) p->destroy();
      },
      engine::TimeKind::Real);
}
