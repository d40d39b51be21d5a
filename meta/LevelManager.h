#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Scrollbar;
}
class Level;
class LevelAndUpgradeManager;
class UpgradesAndLevelUI;

// The level map's 90 level buttons in map order (index i is level i + 1): lays them all out and
// forwards the buttons' notices to the map's screen controller.
class LevelManager : public engine::Component {
 public:
  static constexpr int kLevels = 90;

  engine::Ref<LevelAndUpgradeManager> levelAndUpgradeManager;
  std::vector<engine::Ref<Level>> level;
  std::vector<engine::Ref<engine::Scrollbar>> scrollValueBar;
  bool isPressed = false;

  void visitFields(engine::FieldVisitor& v) override;

  // The layout of every button, then the target screen after a replay.
  void playAnimationsOfLevel();
  // Brings the button into view on the map's scrollbar.
  void changeScrollValue(Level& target);
  engine::Routine changeValueOfScroll(engine::Ref<Level> target);
  void LoadingScreen(int levelNumber);
  void addCoins(int coins);

  void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
  void ShowWhyLevelCantOpenAssetBundle();
  void updateKeys();
  void showTargetScreen();
  void showNoJobAvailableDialogue();
  void showCoins();
  void showGems();
  void showEnergyLowMsg();

  // The button of a level number (1 to 90), or null.
  Level* levelButton(int levelNumber) const;

 private:
  UpgradesAndLevelUI* screens() const;
  engine::Scrollbar* mapScrollbar() const;
};
