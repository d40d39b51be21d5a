#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventList.h"

// A button that unlocks one item for good by watching one rewarded advert. The item's preference
// (`prefName`, above 0 once unlocked) hides the button from then on.
class RewardedButton : public engine::Component {
 public:
  // Scene setting.
  std::string prefName;

  bool isItemUnlocked = false;

  void onEnable() override;
  void onDisable() override;
  void visitFields(engine::FieldVisitor& v) override;

  void ShowRewardAd();
  void UnlockItem(const std::string& status);

 private:
  engine::EventList::ListenerId listener_ = 0;
};
