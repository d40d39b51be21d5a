/*
 * Hands the button press to the live AdsManager, which does the retry; without one the press does
 * nothing.
 */
#include "services/ads/InternetConnectivity.h"

#include "engine/core/ComponentRegistry.h"
#include "services/ads/AdsManager.h"

PANQUETTE_REGISTER_COMPONENT(InternetConnectivity);
PANQUETTE_REGISTER_METHOD(InternetConnectivity, OnTryAgainButtonPressed);

void InternetConnectivity::OnTryAgainButtonPressed() {
  if (AdsManager* ads = AdsManager::Instance.get()) ads->TryAgainInternetConnectivity();
}
