/*
 * Joins the level map to its screens, boosters, upgrades and level list, and takes the player from
 * the map to another scene. Map calls are passed on to linked objects; where a link is missing
 * they do nothing, log an error or return a fixed answer. A load runs from loadScene through
 * sceneExists to loadRoutine, with loading_ blocking a second one and asyncOperation shared with
 * the progress display and the delayed activation. Refused and failed loads both end in
 * refuseLoad, which keeps the map on screen and tells the player.
 */
#include "meta/LevelAndUpgradeManager.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "data/GameConstants.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AudioSource.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/AchievementList.h"
#include "meta/BoostList.h"
#include "meta/EnergyHandler.h"
#include "meta/LevelManager.h"
#include "meta/MapPrefs.h"
#include "meta/SelectionScene_CustumTovel.h"
#include "meta/UpgradesAndLevelUI.h"
#include "services/ads/AdsManager.h"
#include "upgrades/UpgradeItemsManager.h"

// After the level buttons and the selection script have run their own start.
PANQUETTE_REGISTER_COMPONENT_ORDER(LevelAndUpgradeManager, 100);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, enableLevels);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, showCoins);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, showGems);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, showTargetScreen);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, hideTargetScreen);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, openShopDialogue);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, showNoJobAvailableDialogue);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, showEnergyLowMsg);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, updateKeys);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, ShowWhyLevelCantOpenAssetBundle);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, updateBoosts);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, updateBoosterText);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, upgradeAllITemStatus);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, loadScene);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, SetLoadingEnable);
PANQUETTE_REGISTER_METHOD(LevelAndUpgradeManager, closeUnavailableNotice);

void LevelAndUpgradeManager::visitFields(engine::FieldVisitor& v) {
  v("upgradesAndLevelUI", upgradesAndLevelUI);
  v("levelManager", levelManager);
  v("upgradeItemsManager", upgradeItemsManager);
  v("BoostsManager", BoostsManager);
  v("energyHandler", energyHandler);
  v("achievementAndMissionManager", achievementAndMissionManager);
  v("loadingScreen", loadingScreen);
  v("fillLoadingImage", fillLoadingImage);
  v("LoadingText", LoadingText);
  v("worldNumber", worldNumber);
  v("unavailableNotice", unavailableNotice);
  v("unavailableNoticeText", unavailableNoticeText);
}

void LevelAndUpgradeManager::start() {
  if (SoundManager* sound = SoundManager::_instance.get()) {
    // The clip is replaced before playMusic is called, so that playback starts with the map's own
    // music.
    if (sound->musicAudioSource) sound->musicAudioSource->setClip(sound->levelSelectionMusic);
    sound->playMusic();
  }
  showCoins();
  showGems();
  if (LevelManager* manager = levelManager.get()) {
    // Called directly and not through playAnimationsOfLevel, because that wrapper passes silently
    // over a missing manager and here it must be logged.
    manager->playAnimationsOfLevel();
  } else {
    engine::logError("LevelAndUpgradeManager: no level manager; the map shows no levels");
  }
  // The cast gives null both for an empty link and for an object of another type; either way the
  // achievements are skipped.
  if (auto* achievements = dynamic_cast<AchievementList*>(achievementAndMissionManager.get()))
    achievements->updateAchievments();
}

void LevelAndUpgradeManager::enableLevels() { playAnimationsOfLevel(); }

void LevelAndUpgradeManager::playAnimationsOfLevel() {
  if (LevelManager* manager = levelManager.get()) manager->playAnimationsOfLevel();
}

void LevelAndUpgradeManager::hideLevelLists() {
  if (auto* selection = SelectionScene_CustumTovel::instance.get()) selection->hideLevelLists();
}

void LevelAndUpgradeManager::hideScrollerBackdrop() {
  auto* selection = SelectionScene_CustumTovel::instance.get();
  if (selection && selection->BlackBG_Scroller) selection->BlackBG_Scroller->setActive(false);
}

void LevelAndUpgradeManager::openBuilding(int building) {
  if (auto* selection = SelectionScene_CustumTovel::instance.get()) {
    selection->BuildingBtnClicked(building);
  } else {
    // Logged because the tap would otherwise have no visible effect and leave no trace.
    engine::logError("LevelAndUpgradeManager: no restaurant selection; building ", building, " not opened");
  }
}

// --- Forwarders to the screen controller -----------------------------------------------------

void LevelAndUpgradeManager::clickOnItemForUpgrade(engine::GameObject& upgradedItem) {
  if (UpgradesAndLevelUI* s = screens()) s->clickOnItemForUpgrade(upgradedItem);
}
void LevelAndUpgradeManager::showCoins() {
  if (UpgradesAndLevelUI* s = screens()) s->showCoins();
}
void LevelAndUpgradeManager::showGems() {
  if (UpgradesAndLevelUI* s = screens()) s->showGems();
}
void LevelAndUpgradeManager::showTargetScreen() {
  if (UpgradesAndLevelUI* s = screens()) {
    s->showTargetScreen();
  } else {
    // The neighbouring forwarders ignore a missing controller. This one logs it, since a chosen
    // level would otherwise get no reaction at all.
    engine::logError("LevelAndUpgradeManager: no target screen on this map");
  }
}
void LevelAndUpgradeManager::hideTargetScreen() {
  if (UpgradesAndLevelUI* s = screens()) s->hideTargetScreen();
}
void LevelAndUpgradeManager::openShopDialogue() {
  if (UpgradesAndLevelUI* s = screens()) s->openShopDialogue();
}
void LevelAndUpgradeManager::showNoJobAvailableDialogue() {
  if (UpgradesAndLevelUI* s = screens()) s->showNoJobAvailableDialogue();
}
void LevelAndUpgradeManager::showEnergyLowMsg() {
  if (UpgradesAndLevelUI* s = screens()) s->showEnergyLowMsg();
}
void LevelAndUpgradeManager::updateKeys() {
  if (UpgradesAndLevelUI* s = screens()) s->updateKeys();
}
void LevelAndUpgradeManager::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
  if (UpgradesAndLevelUI* s = screens()) s->ShowWhyLevelCantOpen(requiredKeys, isLevel);
}
void LevelAndUpgradeManager::ShowWhyLevelCantOpenAssetBundle() {
  if (UpgradesAndLevelUI* s = screens()) s->ShowWhyLevelCantOpenAssetBundle();
}

void LevelAndUpgradeManager::updateBoosts() {
  // The link is held under a broader type, so the cast decides whether there is a list to refresh;
  // null or another type is skipped.
  if (auto* boosts = dynamic_cast<BoostList*>(BoostsManager.get())) boosts->updateBoosts();
}
void LevelAndUpgradeManager::updateBoosterText() { updateBoosts(); }
void LevelAndUpgradeManager::showRecomendBoost(const std::string& levelNumber) {
  if (auto* boosts = dynamic_cast<BoostList*>(BoostsManager.get())) boosts->showRecomendIfNeeded(levelNumber);
}

bool LevelAndUpgradeManager::checkIsAllItemsUpgraded() {
  // With no upgrade register there is nothing left to buy.
  return !upgradeItemsManager || upgradeItemsManager->checkIsAllItemsUpgraded();
}
bool LevelAndUpgradeManager::isAnyRecomendationAvailabe() {
  // Without a register the answer is false, while checkIsAllItemsUpgraded answers true. The two
  // defaults agree: nothing to buy, nothing to recommend.
  return upgradeItemsManager && upgradeItemsManager->isAnyRecomendationAvailabe();
}
void LevelAndUpgradeManager::upgradeAllITemStatus() {
  if (upgradeItemsManager) upgradeItemsManager->upgradeAllITemStatus();
}

// --- Scene loading ---------------------------------------------------------------------------

bool LevelAndUpgradeManager::sceneExists(int index, std::string& name) const {
  const auto* scenes = world().system<engine::SceneManager>();
  if (!scenes) return false;
  const auto listed = scenes->buildList().nameAt(index);
  if (!listed) return false;
  // Filled in before the file is checked, so that on failure the caller can tell a listed scene
  // without a file (name set) from an index that is not listed (name empty).
  name = *listed;
  // With an error code, a file system error counts as a missing scene and does not throw.
  std::error_code ec;
  return std::filesystem::is_regular_file(scenes->scenePath(name), ec);
}

void LevelAndUpgradeManager::refuseLoad(int index, const std::string& name) {
  engine::logError(
      "LevelAndUpgradeManager: build index ", index,
      name.empty() ? std::string(" is not in the build") : " (\"" + name + "\") is not part of the game yet",
      "; the map stays");
  // The index here is the build index, one above the number given to loadScene: loadScene(1)
  // arrives as 2 and gets the kitchen text, loadScene(0) arrives as 1 and gets the general one.
  const std::string message =
      index > 1 ? "This restaurant's kitchen is not in this build yet. Play the levels of an open restaurant!"
                : "This screen is not in this build yet.";
  if (unavailableNoticeText) unavailableNoticeText->setText(message);
  if (unavailableNotice) unavailableNotice->setActive(true);
  // The target screen stays; its Play must not be left dead behind the notice.
  if (UpgradesAndLevelUI* s = screens()) s->loadRefused();
}

void LevelAndUpgradeManager::closeUnavailableNotice() {
  if (SoundManager* sound = SoundManager::_instance.get()) sound->buttonSound(1.0f);
  if (unavailableNotice) unavailableNotice->setActive(false);
}

void LevelAndUpgradeManager::loadScene(int sceneNumber) {
  // A second Play or home tap while the first load runs changes nothing.
  if (loading_) {
    engine::logDebug("LevelAndUpgradeManager: a scene is already loading; build index ", sceneNumber + 1,
                     " ignored");
    return;
  }
  const int index = sceneNumber + 1;
  std::string name;
  // Checked before loading_ is set and the panel is shown, so a refusal here has neither to undo.
  if (!sceneExists(index, name)) {
    refuseLoad(index, name);
    return;
  }
  // Set before the routine starts, so that a tap arriving at any time during the load is already
  // turned away.
  loading_ = true;
  if (loadingScreen) loadingScreen->setActive(true);
  startRoutine(loadRoutine(index));
}

engine::Routine LevelAndUpgradeManager::loadRoutine(int index) {
  int counter = map_prefs::get(world(), GameConstants::adsCounter);
  if (counter > kAdsCounterLimit) {
    AdsManager* ads = AdsManager::Instance.get();
    if (ads && ads->CheckInterstitialIsAvailable()) ads->ShowInterstitial();
    // The count restarts even if no advert was ready, so the next attempt waits for a full new
    // round.
    counter = 0;
  }
  // The handle is kept because showTips has no end of its own and must be stopped if the load
  // fails.
  tips_ = startRoutine(showTips());
  // This load is counted as well, so 1 is stored after a restart. The write comes before the load
  // begins and stands even if the load fails.
  map_prefs::set(world(), GameConstants::adsCounter, counter + 1);

  auto* scenes = world().system<engine::SceneManager>();
  asyncOperation = scenes ? scenes->loadSceneAsync(index) : nullptr;
  // Covers a load that could not be created and one that failed at once. Both skip the wait and go
  // straight to the clean-up at the end.
  if (!asyncOperation || (asyncOperation->isDone() && asyncOperation->failed())) {
    engine::logError("LevelAndUpgradeManager: build index ", index, " could not be loaded",
                     asyncOperation ? ": " + asyncOperation->error() : std::string());
  } else {
    // Holds the new scene back until SetLoadingEnable allows it, so a quick load does not replace
    // the map before kLoadHoldSeconds have passed.
    asyncOperation->setAllowSceneActivation(false);
    // Real time: an advert or a pause may have frozen the game, and the map must still leave.
    invoke(
        "SetLoadingEnable", kLoadHoldSeconds, [this] { SetLoadingEnable(); }, engine::TimeKind::Real);
    for (int frame = 0; !asyncOperation->isDone(); ++frame) {
      // The display is refreshed on frames 0, 2, 4 and so on, while completion is tested on every
      // frame.
      if (frame % 2 == 0) showProgress();
      co_await engine::nextFrame();
    }
    // On success loading_ stays true and the panel stays up, so the map takes no further load
    // while the new scene takes over.
    if (!asyncOperation->failed()) co_return;
    engine::logError("LevelAndUpgradeManager: loading build index ", index,
                     " failed: ", asyncOperation->error());
  }
  // The map stays usable: the panel goes and a later Play may try again.
  asyncOperation.reset();
  // Without this reset loadScene would ignore every later attempt as a second tap.
  loading_ = false;
  stopRoutine(tips_);
  if (loadingScreen) loadingScreen->setActive(false);
  refuseLoad(index, {});
}

void LevelAndUpgradeManager::showProgress() {
  const float progress = asyncOperation ? asyncOperation->progress() : 0.0f;
  if (LoadingText) {
    std::ostringstream out;
    // Seven significant digits at most, and the stream drops trailing zeros: a progress of 0.5
    // reads "50%". The fill image below takes the plain fraction, 0.5.
    out.precision(7);
    out << progress * 100.0f << "%";
    LoadingText->setText(out.str());
  }
  if (fillLoadingImage) fillLoadingImage->setFillAmount(progress);
}

void LevelAndUpgradeManager::SetLoadingEnable() {
  // The null test covers a load that failed and cleared the operation before this delayed call
  // came.
  if (asyncOperation && !asyncOperation->failed()) asyncOperation->setAllowSceneActivation(true);
}

engine::Routine LevelAndUpgradeManager::showTips() {
  while (true) {
    // Looked up again on each round, so no pointer to the screens or the label is kept across the
    // wait.
    const UpgradesAndLevelUI* s = screens();
    engine::Text* label = s ? s->tipsText.get() : nullptr;
    if (label && !s->Tips.empty()) {
      const auto& tips = s->Tips;
      auto* random = world().service<engine::Random>();
      // Without a random service the first tip is shown each time; the emptiness test above keeps
      // index 0 valid.
      const int pick = random ? random->range(0, static_cast<int>(tips.size())) : 0;
      label->setText(tips[static_cast<std::size_t>(pick)]);
    }
    // Stands outside the condition on purpose: with no label or no tips the loop must still
    // suspend, or it would spin without returning control to the game.
    co_await engine::wait(2.0);
  }
}
