/*
 * Adapts the coordinator's provider calls to the cross-promotion manager, holding no state of its
 * own. Without a live manager the show and check calls answer false and the others do nothing.
 */
#include "services/ads/CrossPromotionAdsProvider.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "services/ads/CrossPromotionManager.h"

PANQUETTE_REGISTER_COMPONENT(CrossPromotionAdsProvider);

namespace {

// Looked up on each call, since the instance is set in the manager's awake and cleared when it is
// destroyed.
CrossPromotionManager* manager() { return CrossPromotionManager::Instance.get(); }

}  // namespace

// None of the callbacks is run or kept; false also comes back when the strip is already on screen.
bool CrossPromotionAdsProvider::ShowBannerAd(AdCallback, AdCallback, AdCallback) {
  return manager() && manager()->ShowCrossPromotionBannerAD();
}

bool CrossPromotionAdsProvider::ShowInterstitialAd(AdCallback onComplete, AdCallback onSkipped,
                                                   AdCallback onFailed) {
  return manager() && manager()->ShowCrossPromotionInterstitialAD(std::move(onComplete), std::move(onSkipped),
                                                                  std::move(onFailed));
}

bool CrossPromotionAdsProvider::ShowRewardedAd(AdCallback, AdCallback, AdCallback) {
  engine::logDebug("This is the log from cross promotion reward call.");
  return false;
}

void CrossPromotionAdsProvider::LoadBannerAD() {
  if (manager()) manager()->ShowCrossPromotionBannerAD();
}

bool CrossPromotionAdsProvider::CheckInterstitialIsAvailable() {
  return manager() && manager()->_isCrossPromotionInterstitialReady;
}

// Tells that the banner list has been worked through, not that the strip is visible.
bool CrossPromotionAdsProvider::CheckBannerIsAvailable() {
  return manager() && manager()->_isCrossPromotionBannerReady;
}

void CrossPromotionAdsProvider::HideBanner() {
  if (manager()) manager()->HideCrossPromotionBanner();
}

void CrossPromotionAdsProvider::ShowHideBanner() {
  if (manager()) manager()->ShowCrossPromotionBannerAD();
}

// The loaded pictures stay in the manager, so the strip can be shown again afterwards.
void CrossPromotionAdsProvider::DestroyBanner() { HideBanner(); }
