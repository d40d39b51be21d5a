/*
 * Links a button's click to a rewarded advert and turns the end of that advert into a stored
 * unlock. Enabling hides the object if the item is already unlocked, in memory or in the
 * preference. Otherwise a click leads to ShowRewardAd, whose callback calls UnlockItem, and that
 * writes the preference a later onEnable reads.
 */
#include "services/ads/RewardedButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "services/ads/AdsManager.h"

PANQUETTE_REGISTER_COMPONENT(RewardedButton);

void RewardedButton::visitFields(engine::FieldVisitor& v) { v("prefName", prefName); }

void RewardedButton::onEnable() {
  if (isItemUnlocked) {
    gameObject().setActive(false);
    return;
  }
  // One listener while enabled, however often the object is shown again.
  if (auto* button = getComponent<engine::Button>(); button && listener_ == 0) {
    listener_ = button->onClick().addListener([this] { ShowRewardAd(); });
  }
  auto* prefs = world().service<engine::PreferenceStore>();
  if (prefs && !prefName.empty() && prefs->getInt(prefName, 0) > 0) {
    isItemUnlocked = true;
    gameObject().setActive(false);
  }
}

void RewardedButton::onDisable() {
  if (auto* button = getComponent<engine::Button>(); button && listener_ != 0) {
    button->onClick().removeListener(listener_);
  }
  listener_ = 0;
}

void RewardedButton::ShowRewardAd() {
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) return;
  engine::Ref<RewardedButton> self(this);
  ads->ShowRewardAd([self](const std::string& status) {
    // The advert may end after the button's scene is gone.
    if (RewardedButton* button = self.get()) button->UnlockItem(status);
  });
}

void RewardedButton::UnlockItem(const std::string&) {
  // With an empty prefName nothing is stored, so the unlock lasts only as long as this object's
  // isItemUnlocked.
  if (auto* prefs = world().service<engine::PreferenceStore>(); prefs && !prefName.empty()) {
    prefs->setInt(prefName, 1);
  }
  isItemUnlocked = true;
  gameObject().setActive(false);
}
