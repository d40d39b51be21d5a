/*
 * Lays out the level buttons of the map, moves the map's scrollbar to a button and passes the
 * buttons' requests on to the screen controller. Layout reads the player's level once, numbers the
 * buttons by list position and then decides whether a pending target screen opens. The hub,
 * levelAndUpgradeManager, supplies both the screen controller and the world number that picks the
 * scrollbar. Requests to the screen controller are dropped silently when the hub or its controller
 * is absent.
 */
#include "meta/LevelManager.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Scrollbar.h"
#include "meta/Level.h"
#include "meta/LevelAndUpgradeManager.h"
#include "meta/MapPrefs.h"
#include "meta/UpgradesAndLevelUI.h"

PANQUETTE_REGISTER_COMPONENT(LevelManager);
PANQUETTE_REGISTER_METHOD(LevelManager, playAnimationsOfLevel);
PANQUETTE_REGISTER_METHOD(LevelManager, LoadingScreen);
PANQUETTE_REGISTER_METHOD(LevelManager, addCoins);
PANQUETTE_REGISTER_METHOD(LevelManager, updateKeys);
PANQUETTE_REGISTER_METHOD(LevelManager, showTargetScreen);
PANQUETTE_REGISTER_METHOD(LevelManager, showNoJobAvailableDialogue);
PANQUETTE_REGISTER_METHOD(LevelManager, showCoins);
PANQUETTE_REGISTER_METHOD(LevelManager, showGems);
PANQUETTE_REGISTER_METHOD(LevelManager, showEnergyLowMsg);
PANQUETTE_REGISTER_METHOD(LevelManager, ShowWhyLevelCantOpenAssetBundle);

void LevelManager::visitFields(engine::FieldVisitor& v) {
  v("levelAndUpgradeManager", levelAndUpgradeManager);
  v("level", level);
  v("scrollValueBar", scrollValueBar);
  v("isPressed", isPressed);
}

UpgradesAndLevelUI* LevelManager::screens() const {
  return levelAndUpgradeManager ? levelAndUpgradeManager->screens() : nullptr;
}

// Level numbers start at 1 and the list at 0, so level 1 is entry 0. The bound is the real list
// size, not kLevels, and an empty entry also gives null.
Level* LevelManager::levelButton(int levelNumber) const {
  if (levelNumber < 1 || levelNumber > static_cast<int>(level.size())) return nullptr;
  return level[static_cast<std::size_t>(levelNumber - 1)].get();
}

void LevelManager::playAnimationsOfLevel() {
  // A wrong count is only logged; the loop below runs over the buttons that exist.
  if (level.size() != kLevels) {
    engine::logError("LevelManager: ", level.size(), " level buttons instead of ", kLevels);
  }
  const int levelValue = map_prefs::levelNumber(world());
  for (std::size_t i = 0; i < level.size(); ++i) {
    Level* button = level[i].get();
    if (!button) continue;
    // The number comes from the list position and is set before playAnimations, so the button has
    // it when it lays itself out.
    button->levelNumber = static_cast<int>(i) + 1;
    button->playAnimations(levelValue);
  }
  // After a replay the target screen comes back, once there is energy to play.
  if (map_prefs::get(world(), GameConstants::shouldTargetScreenOn) == 1 && map_prefs::energy(world()) >= 1) {
    // Cleared before the screen opens, so one replay opens it once. With energy at 0 the flag
    // stays 1 for a later layout.
    map_prefs::set(world(), GameConstants::shouldTargetScreenOn, 0);
    showTargetScreen();
  }
}

engine::Scrollbar* LevelManager::mapScrollbar() const {
  // Without a hub the map counts as world 0. The chosen entry may itself be empty, so callers test
  // the result.
  const int world = levelAndUpgradeManager ? levelAndUpgradeManager->worldNumber : 0;
  if (world < 0 || world >= static_cast<int>(scrollValueBar.size())) {
    engine::logError("LevelManager: worldNumber ", world, " names no scrollbar of the map");
    return nullptr;
  }
  return scrollValueBar[static_cast<std::size_t>(world)].get();
}

void LevelManager::changeScrollValue(Level& target) {
  if (engine::Scrollbar* bar = mapScrollbar()) bar->setValue(target.valueOfScroll);
}

engine::Routine LevelManager::changeValueOfScroll(engine::Ref<Level> target) {
  engine::Scrollbar* bar = mapScrollbar();
  if (!bar || !target) co_return;
  engine::logDebug("LevelManager: scroll ", bar->value(), " to ", target->valueOfScroll);
  // The raw pointer may dangle after the two-second wait, so a Ref is held and both objects are
  // tested again.
  engine::Ref<engine::Scrollbar> kept(bar);
  co_await engine::wait(2.0);
  if (!kept || !target) co_return;
  kept->setValue(target->valueOfScroll);
  engine::logDebug("LevelManager: scroll now ", kept->value());
}

void LevelManager::LoadingScreen(int levelNumber) {
  if (isPressed) return;
  // The key is that of the following number: a call with 4 marks 5. It is written before the
  // layout below so that the buttons can see it.
  map_prefs::set(world(), GameConstants::levelLoadedKey(levelNumber + 1), 1);
  isPressed = true;
  playAnimationsOfLevel();
}

void LevelManager::addCoins(int coins) {
  if (SoundManager* sound = SoundManager::_instance.get()) sound->coinsSubtractSound(1.0f);
  if (GameEconomy* economy = GameEconomy::instance.get()) economy->SET_GET_TOTAL_COINS_OF_GAME(coins);
  // Comes after the economy call, so the bar is refreshed from the changed total.
  showCoins();
}

void LevelManager::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
  if (UpgradesAndLevelUI* s = screens()) s->ShowWhyLevelCantOpen(requiredKeys, isLevel);
}
void LevelManager::ShowWhyLevelCantOpenAssetBundle() {
  if (UpgradesAndLevelUI* s = screens()) s->ShowWhyLevelCantOpenAssetBundle();
}
void LevelManager::updateKeys() {
  if (UpgradesAndLevelUI* s = screens()) s->updateKeys();
}
void LevelManager::showTargetScreen() {
  if (levelAndUpgradeManager) levelAndUpgradeManager->showTargetScreen();
}
void LevelManager::showNoJobAvailableDialogue() {
  if (UpgradesAndLevelUI* s = screens()) s->showNoJobAvailableDialogue();
}
void LevelManager::showCoins() {
  if (UpgradesAndLevelUI* s = screens()) s->showCoins();
}
void LevelManager::showGems() {
  if (UpgradesAndLevelUI* s = screens()) s->showGems();
}
void LevelManager::showEnergyLowMsg() {
  if (UpgradesAndLevelUI* s = screens()) s->showEnergyLowMsg();
}
