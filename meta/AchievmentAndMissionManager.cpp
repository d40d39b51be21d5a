/*
 * Switches the tab pages of the achievements screen, refreshes the rows and keeps claimed ones at
 * the end of their lists. A tab switch refreshes the rows on all pages, and each refreshed row
 * calls back here to have the lists reordered. Reordering therefore runs many times in one pass
 * and must give the same result when repeated.
 */
#include "meta/AchievmentAndMissionManager.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "meta/Achievment.h"
#include "meta/LevelAndUpgradeManager.h"
#include "meta/MenuSounds.h"
#include "meta/UpgradesAndLevelUI.h"

PANQUETTE_REGISTER_COMPONENT(AchievmentAndMissionManager);
PANQUETTE_REGISTER_METHOD(AchievmentAndMissionManager, clickOnEnableMode);
PANQUETTE_REGISTER_METHOD(AchievmentAndMissionManager, loadMissionsAndAchievments);
PANQUETTE_REGISTER_METHOD(AchievmentAndMissionManager, pushDownCompletedAchiements);
PANQUETTE_REGISTER_METHOD(AchievmentAndMissionManager, showReward);

void AchievmentAndMissionManager::clickOnEnableMode(int number) {
  menu_sounds::play(&SoundManager::buttonSound);
  for (std::size_t i = 0; i < achievmentsAndMissions.size(); ++i) {
    // The tab number counts from zero; a negative one or one past the last page matches nothing,
    // so all pages are hidden.
    const bool selected = static_cast<int>(i) == number;
    if (i < achievmentsAndMissionsImages.size() && achievmentsAndMissionsImages[i]) {
      const std::size_t look = selected ? 0 : 1;
      if (look < whiteAndBlackSprites.size())
        achievmentsAndMissionsImages[i]->setSprite(whiteAndBlackSprites[look]);
    }
    if (achievmentsAndMissions[i]) achievmentsAndMissions[i]->setActive(selected);
  }
  loadMissionsAndAchievments();
}

void AchievmentAndMissionManager::loadMissionsAndAchievments() {
  for (auto& row : achivemnets) {
    if (row) row->updateAchievments();
  }
}

// Works in three passes: record the places, reorder the children, hand the places out again. With
// rows A, B, C at heights 0, -100, -200 and A claimed, the children become B, C, A, and B takes 0,
// C takes -100 and A takes -200.
void AchievmentAndMissionManager::pushDownCompletedAchiements() {
  // The places the rows of each list stand on, top to bottom as the children are ordered now.
  std::map<engine::GameObject*, std::vector<engine::Vec2>> places;
  for (auto& row : achivemnets) {
    engine::GameObject* list = row ? row->gameObject().parent() : nullptr;
    // The first row met in a list records the places for all its siblings; this has to finish
    // before any row moves.
    if (!list || places.count(list)) continue;
    auto& slots = places[list];
    for (const auto& child : list->children()) {
      if (child->getComponent<Achievment>()) slots.push_back(child->localPosition());
    }
  }
  // Claimed rows move in the order of achivemnets, so they keep that order among themselves and a
  // repeated call changes nothing.
  for (auto& row : achivemnets) {
    if (row && row->isClaimed) row->gameObject().setAsLastSibling();
  }
  for (auto& [list, slots] : places) {
    std::size_t slot = 0;
    for (const auto& child : list->children()) {
      // Children that are not achievement rows keep their position and use up no place.
      if (child->getComponent<Achievment>() && slot < slots.size()) child->setLocalPosition(slots[slot++]);
    }
  }
}

// Nothing is paid here: the claiming row has already changed the totals, and this only redraws
// them.
void AchievmentAndMissionManager::showReward() {
  LevelAndUpgradeManager* hub = levelAnUpgradeManager.get();
  UpgradesAndLevelUI* screens = hub ? hub->screens() : nullptr;
  if (!screens) {
    engine::logDebug("AchievmentAndMissionManager: no map screens to show the reward on");
    return;
  }
  screens->showGems();
  screens->showCoins();
}

void AchievmentAndMissionManager::visitFields(engine::FieldVisitor& v) {
  v("levelAnUpgradeManager", levelAnUpgradeManager);
  v("achievmentsAndMissions", achievmentsAndMissions);
  v("whiteAndBlackSprites", whiteAndBlackSprites);
  v("achievmentsAndMissionsImages", achievmentsAndMissionsImages);
  v("achivemnets", achivemnets);
}
