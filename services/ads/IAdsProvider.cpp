/*
 * Finds the coordinator and turns app lifecycle events into focus calls for an ad adapter.
 */
#include "services/ads/IAdsProvider.h"

#include "engine/core/World.h"
#include "engine/services/AppLifecycle.h"
#include "services/ads/AdsManager.h"

AdsManager* IAdsProvider::findCoordinator() const {
  if (auto* own = getComponent<AdsManager>()) return own;
  return AdsManager::Instance.get();
}

void IAdsProvider::watchFocus(void (*onFocus)(IAdsProvider&, bool hasFocus)) {
  auto* lifecycle = world().service<engine::AppLifecycle>();
  if (!lifecycle) return;
  engine::Ref<IAdsProvider> self(this);
  focus_ = lifecycle->subscribe([self, onFocus](engine::AppEvent event) {
    // Only Resume gives true; each other event reaches the handler as false. The Ref stops calls
    // to a destroyed adapter.
    if (IAdsProvider* provider = self.get()) onFocus(*provider, event == engine::AppEvent::Resume);
  });
}
