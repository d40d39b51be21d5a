#pragma once

#include <string>

class EnergyHandler;

// What the level map's hub (LevelAndUpgradeManager) does for the map's screens: the boosters, the
// upgrade register, scene loads, the level layout and the restaurant selection. The hub component
// implements it; the screens reach it through UpgradesAndLevelUI::levelAndUpgradeManager.
class MapScreensHub {
 public:
  virtual ~MapScreensHub() = default;

  // Every booster button shows its stock.
  virtual void updateBoosts() = 0;
  // Every booster button shows its badge when its list holds the key ("17-2").
  virtual void showRecomendBoost(const std::string& levelKey) = 0;
  virtual void updateBoosterText() = 0;
  // The upgrade register's answers and refresh.
  virtual bool checkIsAllItemsUpgraded() = 0;
  virtual bool isAnyRecomendationAvailabe() = 0;
  virtual void upgradeAllITemStatus() = 0;
  // 0: the main menu; G + 2: the kitchen of restaurant index G.
  virtual void loadScene(int sceneNumber) = 0;
  // Lays the level buttons out again.
  virtual void playAnimationsOfLevel() = 0;
  // The restaurant selection: hide every level list, hide the lists' backdrop, open a building's
  // list (0..3 in play order).
  virtual void hideLevelLists() = 0;
  virtual void hideScrollerBackdrop() = 0;
  virtual void openBuilding(int building) = 0;
  // The map's energy handler, if any.
  virtual EnergyHandler* mapEnergyHandler() = 0;
};
