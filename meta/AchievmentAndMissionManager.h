#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "meta/AchievementList.h"

namespace engine {
class Image;
}
class Achievment;
class LevelAndUpgradeManager;

// The level map's achievements screen: tab pages of achievement rows. Rows refresh at the map's
// start (through the hub), on every tab switch and after a claim; claimed rows are listed last.
//
// Rows keep the places the scene gives them: when claimed rows move to the end of their list, the
// rows of that list take the authored places in their new order, so the list reads top to bottom
// as its children are ordered.
class AchievmentAndMissionManager : public engine::Component, public AchievementList {
 public:
  void clickOnEnableMode(int number);
  void loadMissionsAndAchievments();
  void pushDownCompletedAchiements();
  // Refreshes the map's coin and gem bars.
  void showReward();
  // Every row, in list order.
  void updateAchievments() override { loadMissionsAndAchievments(); }
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<LevelAndUpgradeManager> levelAnUpgradeManager;            // the map's hub
  std::vector<engine::Ref<engine::GameObject>> achievmentsAndMissions;  // the tab pages
  std::vector<std::string> whiteAndBlackSprites;                        // 0 the selected tab, 1 the others
  std::vector<engine::Ref<engine::Image>> achievmentsAndMissionsImages;
  std::vector<engine::Ref<Achievment>> achivemnets;
};
