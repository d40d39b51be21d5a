/*
 * Turns scene events into banner calls on the coordinator; the flag is static, so every BannerShow
 * shares it and a copy in a later scene goes straight to the re-show path.
 */
#include "services/ads/BannerShow.h"

#include "engine/core/ComponentRegistry.h"
#include "services/ads/AdsManager.h"

PANQUETTE_REGISTER_COMPONENT(BannerShow);
PANQUETTE_REGISTER_METHOD(BannerShow, ShowBanner);
PANQUETTE_REGISTER_METHOD(BannerShow, HideBanner);

void BannerShow::ShowBanner() {
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) return;
  if (!OnShowBanner) {
    ads->ShowBanner();
    OnShowBanner = true;
  } else {
    ads->ShowHideBanner();
  }
}

void BannerShow::HideBanner() {
  if (AdsManager* ads = AdsManager::Instance.get()) ads->HideBanner();
}
