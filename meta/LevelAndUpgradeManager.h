#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/MapScreensHub.h"
#include "upgrades/UpgradeClickReceiver.h"

namespace engine {
class Image;
class SceneLoadOperation;
class Text;
}  // namespace engine
class AchievementList;
class BoostList;
class EnergyHandler;
class LevelManager;
class UpgradesAndLevelUI;
class UpgradeItemsManager;

// The hub of the level map scene: the map's components reach each other through it. At the map's
// start it sets the music, refreshes the coin and gem bars, lays the level buttons out and
// refreshes the achievement rows. It also loads the next scene behind the loading panel: the
// kitchen of the chosen job, or the main menu.
//
// Scene loading: one load per map visit (a second request while one is under way is ignored).
// The shared "AdsCounter" decides whether an interstitial is offered first; the new scene may
// replace the map only kLoadHoldSeconds of real time after the request, so a frozen game still
// leaves. A kitchen that the build does not hold is refused with a notice on the map.
class LevelAndUpgradeManager : public engine::Component, public UpgradeClickReceiver, public MapScreensHub {
 public:
  static constexpr double kLoadHoldSeconds = 7.0;
  static constexpr int kAdsCounterLimit = 5;
  static constexpr const char* kMapScene = "Levels Upgrades 1.1";

  engine::Ref<UpgradesAndLevelUI> upgradesAndLevelUI;
  engine::Ref<LevelManager> levelManager;
  engine::Ref<UpgradeItemsManager> upgradeItemsManager;
  engine::Ref<engine::Component> BoostsManager;  // implements BoostList
  engine::Ref<EnergyHandler> energyHandler;
  engine::Ref<engine::Component> achievementAndMissionManager;  // implements AchievementList
  engine::Ref<engine::GameObject> loadingScreen;
  engine::Ref<engine::Image> fillLoadingImage;
  engine::Ref<engine::Text> LoadingText;
  int worldNumber = 0;
  // Shown, with its text, when the chosen level's kitchen is not part of the game.
  engine::Ref<engine::GameObject> unavailableNotice;
  engine::Ref<engine::Text> unavailableNoticeText;
  std::shared_ptr<engine::SceneLoadOperation> asyncOperation;

  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  void enableLevels();
  void clickOnItemForUpgrade(engine::GameObject& upgradedItem) override;
  void showCoins();
  void showGems();
  void showTargetScreen();
  void hideTargetScreen();
  void openShopDialogue();
  void showNoJobAvailableDialogue();
  void showEnergyLowMsg();
  void updateKeys();
  void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
  void ShowWhyLevelCantOpenAssetBundle();
  void updateBoosts() override;
  void updateBoosterText() override;
  void showRecomendBoost(const std::string& levelNumber) override;
  bool checkIsAllItemsUpgraded() override;
  bool isAnyRecomendationAvailabe() override;
  void upgradeAllITemStatus() override;

  // Loads build index sceneNumber + 1: 0 the main menu, GP_NO + 2 the job's kitchen.
  void loadScene(int sceneNumber) override;
  void SetLoadingEnable();
  // The OK of the notice of a kitchen that is not part of the game.
  void closeUnavailableNotice();
  engine::Routine showTips();

  // What the screens ask of the level list and the restaurant selection.
  void playAnimationsOfLevel() override;
  void hideLevelLists() override;
  void hideScrollerBackdrop() override;
  void openBuilding(int building) override;
  EnergyHandler* mapEnergyHandler() override { return energyHandler.get(); }

  // The screen controller; null when the scene has none.
  UpgradesAndLevelUI* screens() const { return upgradesAndLevelUI.get(); }
  // True from an accepted loadScene until the map is replaced.
  bool isLoading() const { return loading_; }

 private:
  engine::Routine loadRoutine(int index);
  bool sceneExists(int index, std::string& name) const;
  void refuseLoad(int index, const std::string& name);
  void showProgress();

  bool loading_ = false;
  engine::RoutineHandle tips_;
};
