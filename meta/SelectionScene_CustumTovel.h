#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class LevelAndUpgradeManager;
class LevelManager;

// The restaurant buildings of the level map, in play order (restaurants 4, 1, 2, 3). A building
// opens for good once both the highest completed level and the keys won reach its threshold
// (10, 30, 50); its first opening is reported to analytics once. A building pulses while
// "LevelNumber" stands exactly at its threshold. A tap on an open building shows its level list,
// scrolls it to the current level and selects the restaurant's highest level, not beyond the
// current one, that still has a job to play.
class SelectionScene_CustumTovel : public engine::Component {
 public:
  static constexpr int kBuildings = 4;
  // First and last button index of each building's levels.
  static constexpr std::array<int, kBuildings> kFirstIndex = {0, 10, 30, 50};
  static constexpr std::array<int, kBuildings> kLastIndex = {9, 29, 49, 89};
  // "LevelNumber" and keys that open buildings 1, 2 and 3.
  static constexpr std::array<int, 3> kThresholds = {10, 30, 50};

  // The scene's selection script; the level buttons refresh the buildings through it.
  static engine::Ref<SelectionScene_CustumTovel> instance;

  engine::Ref<LevelManager> levelManager;
  engine::Ref<LevelAndUpgradeManager> ui;
  std::vector<engine::Ref<engine::GameObject>> scrollObject;
  engine::Ref<engine::GameObject> targetScreen;
  std::vector<engine::Ref<engine::Image>> mainBtns;
  engine::Ref<engine::GameObject> bbq;
  engine::Ref<engine::GameObject> seaFood;
  engine::Ref<engine::GameObject> desert;
  engine::Ref<engine::GameObject> building1_Lock;
  engine::Ref<engine::GameObject> building2_Lock;
  engine::Ref<engine::GameObject> building3_Lock;
  std::vector<engine::Ref<engine::Text>> keysText;
  engine::Ref<engine::GameObject> BlackBG_Scroller;

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDestroy() override;
  void visitFields(engine::FieldVisitor& v) override;

  void Unlock_Buildings();
  void PopUpRest();
  void GetRestrauntNum(int id);
  void BuildingBtnClicked(int ind);
  void FindUncompleteLevel(int maxLevel, int minLevel, int buildingnumber);
  // Hides every level list and the backdrop: the map shows its buildings again.
  void hideLevelLists();
  // A tap on a building still locked: the keys notice of the restaurant form.
  void lockedBuildingTapped(int building);

  // The building whose levels hold the level to play after "LevelNumber" (0 to 90): 0 up to 10,
  // 1 up to 30, 2 up to 50, 3 above. The no-job dialog's shortcut opens this building.
  static int buildingOfLevelNumber(int levelNumber);
  // Whether building 0 to 3 is open for the given progress.
  static bool isBuildingOpen(int building, int levelNumber, int keys);

 private:
  engine::GameObject* pulseObject(int building) const;
  engine::GameObject* lockObject(int building) const;
  void showKeys();
  int levelNumber() const;
  int keys() const;

  std::array<bool, 3> pulsing_{};  // one steady pulse per building, however often refreshed
};
