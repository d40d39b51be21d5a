#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AchievmentAndMissionManager;

// One row of the achievements screen: its progress is the counter the kitchen keeps under the
// achievement's name (nameAndDiscription[0]); at `total` the claim button shows, and claiming pays
// the gem and coin reward once, stores "True" under "Claimed_" + name and moves the row to the end
// of its list. A claimed row stays claimed; a second claim (a double tap) pays nothing.
class Achievment : public engine::Component {
 public:
  void updateAchievments();
  void clickOnClaimButton();
  void visitFields(engine::FieldVisitor& v) override;

  // The progress label's figure: whole values without decimals.
  static std::string figure(float value);

  engine::Ref<AchievmentAndMissionManager> achievmentAnMissionManager;
  engine::Ref<engine::GameObject> claimButton;
  engine::Ref<engine::Text> nameOfAcievmentOrMission;
  engine::Ref<engine::Text> discription;
  engine::Ref<engine::Text> statusText;
  std::vector<engine::Ref<engine::Text>> gemsAndCoindReward;  // 0 gems, 1 coins
  engine::Ref<engine::Image> filler;
  std::vector<std::string> nameAndDiscription;  // 0 the name (the counter's key), 1 the description
  bool isClaimed = false;
  int gemsReward = 0;
  int coinsReward = 0;
  float currentStatus = 0.0f;
  float total = 0.0f;

 private:
  const std::string& name() const;
};
