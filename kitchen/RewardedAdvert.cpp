/*
 * Offers a rewarded advert and falls back to a short notice when none is ready. The reward
 * callback runs only from the advert's own callback, so the notice path grants nothing.
 */
#include "kitchen/RewardedAdvert.h"

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/ads/AdsManager.h"

namespace rewarded_advert {

void showNoRewardNotice(engine::Component& owner, engine::GameObject& prefab) {
  engine::GameObject& notice = owner.world().instantiate(prefab, prefab.parent());
  notice.setActive(true);
  // The copy may be destroyed before the delay ends, so the callback tests this reference first.
  engine::Ref<engine::GameObject> shown(&notice);
  owner.invoke(
      "noRewardNotice", 1.5,
      [shown] {
        if (shown) shown->destroy();
      },
      engine::TimeKind::Real);
}

void showOrNotice(engine::Component& owner, const engine::Ref<engine::GameObject>& noRewardPrefab,
                  std::function<void()> rewarded) {
  AdsManager* ads = AdsManager::Instance.get();
  // A missing ads manager counts as no advert ready. If there is no notice prefab either, the call
  // does nothing.
  if (ads && ads->CheckRewardIsAvailable()) {
    ads->ShowRewardAd([rewarded = std::move(rewarded)](const std::string&) {
      if (rewarded) rewarded();
    });
  } else if (noRewardPrefab) {
    showNoRewardNotice(owner, *noRewardPrefab);
  }
}

}  // namespace rewarded_advert
