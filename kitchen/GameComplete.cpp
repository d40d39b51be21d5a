/*
 * Runs the end of a level. Either outcome first passes beginShowing(), so at most one is shown and
 * table is known to be set; it then settles gems or energy, fills in the texts and opens its
 * dialog, and a success also starts the count-up routine. Replay, home and next pass
 * beginLeaving(), which sets leaving_, and go through loadScene(), which keeps the load in
 * leavingLoad_. update() watches that load: if it fails, stayOnLevelEnd() clears leaving_ and
 * returns the replay's energy, so the controls respond again. The double-coins reward has its own
 * once-only flag and is refused while leaving.
 */
#include "kitchen/GameComplete.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "kitchen/RewardedAdvert.h"
#include "kitchen/Table.h"
#include "kitchen/UiMAnager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

PANQUETTE_REGISTER_COMPONENT(GameComplete);
PANQUETTE_REGISTER_METHOD(GameComplete, clickOnReplay);
PANQUETTE_REGISTER_METHOD(GameComplete, clickOnHome);
PANQUETTE_REGISTER_METHOD(GameComplete, clickOnNext);
PANQUETTE_REGISTER_METHOD(GameComplete, DoubleCoins);
PANQUETTE_REGISTER_METHOD(GameComplete, openFacebookPage);
PANQUETTE_REGISTER_METHOD(GameComplete, commonThings);
PANQUETTE_REGISTER_METHOD(GameComplete, checkenergyDialogue);

namespace {

const std::string kLevelMap = "Levels Upgrades 1.1";

void playSound(void (SoundManager::*effect)(float), float volume = 1.0f) {
  if (auto* sound = SoundManager::_instance.get()) (sound->*effect)(volume);
}

void analytics(const std::string& event) { AnalyticsManager::TriggerFirebaseEvent(event); }

// Switches on the direct parent as well, unless that parent is a root; an inactive object further
// up is left as it is. A null dialog is ignored, so callers can pass an unset reference.
void showWithParent(engine::GameObject* dialog) {
  if (!dialog) return;
  if (engine::GameObject* parent = dialog->parent(); parent && !parent->isRoot()) parent->setActive(true);
  dialog->setActive(true);
}

// Jobs count from 0 but are shown from 1: level 4, job 1 gives "Level 4 - 2".
std::string levelLine(int level, int job) {
  return "Level " + std::to_string(level) + " - " + std::to_string(job + 1);
}

}  // namespace

// --- Success ---------------------------------------------------------------------------------

bool GameComplete::beginShowing(const char* outcome) {
  // shown_ is set only once table is known to be there, so a call refused for a missing controller
  // does not use up the one showing. Both callers read table without a null check after a true
  // result.
  if (shown_) {
    engine::logDebug("GameComplete: the level end is already shown; ", outcome, " ignored");
    return false;
  }
  if (!table) {
    engine::logError("GameComplete: no level controller; the level end is not shown");
    return false;
  }
  shown_ = true;
  return true;
}

void GameComplete::levelCompleted() {
  if (!beginShowing("completion")) return;
  GameEconomy* economy = GameEconomy::instance.get();
  auto* prefs = world().service<engine::PreferenceStore>();
  const int level = table->levelNumber;
  const int job = table->subLevelNumber;

  engine::logDebug("Level_Completed::", level);
  analytics("Lvl Completed K" + eventSuffix());
  if (economy && economy->targetKeys != 0) analytics("key Collect K" + eventSuffix());

  // Jobs 0, 1 and 2 pay 2, 3 and 5 gems; another job pays whatever randomGemsToAdd already holds.
  // The amount stays in the field because countTotalCoins() shows it later.
  switch (job) {
    case 0:
      randomGemsToAdd = 2;
      break;
    case 1:
      randomGemsToAdd = 3;
      break;
    case 2:
      randomGemsToAdd = 5;
      break;
    default:
      break;
  }
  if (economy) economy->SET_GET_TOTAL_GEMS_OF_GAME(randomGemsToAdd);

  table->showGems();
  table->showCoins();
  const std::string jobKey = GameConstants::levelJobKey(level);
  if (prefs) {
    prefs->batch([&] {
      // "LevelNumber" is the highest level completed: a replay of an earlier one leaves it.
      if (prefs->getInt(GameConstants::levelNumber, 0) < level)
        prefs->setInt(GameConstants::levelNumber, level);
      prefs->setInt(jobKey, job + 1);
    });
  }
  engine::logDebug("Saved Level : ", jobKey);

  if (auto* sound = SoundManager::_instance.get()) sound->stopMusic();
  playSound(&SoundManager::levelCompleteSound);

  if (!levelText.empty() && levelText[0]) levelText[0]->setText(levelLine(level, job));
  if (prefs) prefs->setInt(GameConstants::levelKeyKey(level), table->targetLKeys);

  showWithParent(levelCompleteDialogue.get());
  if (auto* tweens = world().system<engine::TweenSystem>(); tweens && levelCompleteDialogue) {
    engine::GameObject& dialog = *levelCompleteDialogue;
    tweens->kill(dialog, false);
    tweens->sequence()
        .append(tweens->scale(dialog, 1.2f, 0.3f))
        .append(tweens->scale(dialog, 1.3f, 0.3f))
        .setTarget(dialog);
  }

  startRoutine(countTotalCoins());
  for (auto& stars : starsParticles) {
    if (stars) stars->gameObject().setActive(true);
  }
  showInterstitialIfReady();
}

engine::Routine GameComplete::countTotalCoins() {
  // The coins are read once, before the first wait, so the count ends on the value the level had
  // when the routine began. The table is read again after later waits, which is why each of those
  // reads checks it for null.
  const int coins = table ? table->currentCoins : 0;
  float counter = 1.0f;
  showRow(0, 1.2f);
  co_await engine::wait(0.2);
  scaleRow(0, 1.0f);
  // counter lives in this routine's frame and countUp() holds a reference to it; awaiting the call
  // keeps the frame alive until the count is over.
  co_await countUp(totalCoinsText, coins, counter);
  playSound(&SoundManager::coinsAddSound);
  showRow(1, 1.2f);
  co_await engine::wait(0.2);

  // The buttons appear once the coins are counted, so the player can leave while the gems, key and
  // combo rows are still to come.
  for (auto& button : nextButtons) {
    if (button) button->setActive(true);
  }
  if (gemsText) gemsText->setText(std::to_string(randomGemsToAdd));
  scaleRow(1, 1.0f);
  co_await engine::wait(0.2);

  playSound(&SoundManager::itemUnlockSound);
  showRow(2, 1.2f);
  co_await engine::wait(0.2);

  if (keyText) keyText->setText(std::to_string(table ? table->targetLKeys : 0));
  scaleRow(2, 1.0f);
  co_await engine::wait(0.2);

  playSound(&SoundManager::itemUnlockSound);
  showRow(3, 1.2f);
  co_await engine::wait(0.2);

  const int comboCoins = table ? table->getComboCoins() : 0;
  if (comboText) comboText->setText("+" + std::to_string(comboCoins));
  scaleRow(3, 1.0f);
}

engine::Routine GameComplete::countUp(engine::Ref<engine::Text> text, int total, float& counter) {
  // Twenty ticks of 0.05 (counted in single precision), 0.1 s apart, showing random values below
  // the total, then the total itself.
  while (true) {
    playSound(&SoundManager::coinsCountSound, 0.5f);
    int shown = 0;
    // With a total of 0 there is no value below it to draw, so the ticks show 0. With a total of
    // 40 they show values from 0 to 39.
    if (total > 0) {
      if (auto* random = world().service<engine::Random>()) shown = random->range(0, total);
    }
    if (text) text->setText(std::to_string(shown));
    counter -= 0.05f;
    if (counter <= 0.0f) break;
    co_await engine::wait(0.1);
  }
  if (text) text->setText(std::to_string(total));
}

// --- Failure ---------------------------------------------------------------------------------

void GameComplete::levelFailed() {
  if (!beginShowing("failure")) return;
  GameEconomy* economy = GameEconomy::instance.get();
  analytics("Lvl Failed K" + eventSuffix());
  if (earnedCoinsOnLevelFail) earnedCoinsOnLevelFail->setText(std::to_string(table->currentCoins));
  if (economy) economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);

  if (table->sideTarget != 0 && sideTarget) {
    // The id is used directly as the index, so slot 0 of sideTargetSprite is never shown, and ids
    // 1 to 3 need a list of four. An id outside the list is logged and the image keeps the picture
    // it had, but it is still switched on.
    const int index = table->sideTarget;
    if (index > 0 && index < static_cast<int>(sideTargetSprite.size())) {
      sideTarget->setSprite(sideTargetSprite[index]);
      sideTarget->setNativeSize();
    } else {
      engine::logError("GameComplete: no side-target picture for ", index, " (", sideTargetSprite.size(),
                       " set)");
    }
    sideTarget->setEnabled(true);
  }

  if (auto* sound = SoundManager::_instance.get()) sound->stopMusic();
  playSound(&SoundManager::levelFailSound);

  if (levelText.size() > 1 && levelText[1]) {
    levelText[1]->setText(levelLine(table->levelNumber, table->subLevelNumber));
  }
  // The task number picks both the picture and the pair of numbers. With task 1 and 7 dishes
  // served of 10, the texts read "7" and "/10"; a task outside 0 to 2 leaves both texts as they
  // were.
  const int task = table->currentTask;
  if (targetImageOnLevelFail && task >= 0 && task < static_cast<int>(targetImageSprite.size())) {
    targetImageOnLevelFail->setSprite(targetImageSprite[task]);
  }
  int reached = 0;
  int target = 0;
  bool known = true;
  switch (task) {
    case 0:
      reached = table->currentCoins;
      target = table->targetLCoins;
      break;
    case 1:
      reached = table->serveDishes;
      target = table->targetLDishes;
      break;
    case 2:
      reached = table->thumbsUp;
      target = table->targetLThumbsUp;
      break;
    default:
      known = false;
      break;
  }
  if (known) {
    if (!targetTextForLevelFail.empty() && targetTextForLevelFail[0]) {
      targetTextForLevelFail[0]->setText(std::to_string(reached));
    }
    if (targetTextForLevelFail.size() > 1 && targetTextForLevelFail[1]) {
      targetTextForLevelFail[1]->setText("/" + std::to_string(target));
    }
  }
  table->showGems();
  table->showCoins();

  showWithParent(levelFailDialogue.get());
  auto* tweens = world().system<engine::TweenSystem>();
  if (tweens && levelFailDialogue) {
    engine::GameObject& dialog = *levelFailDialogue;
    // The callback runs after the 0.6 s opening, when this component may be gone, so it captures a
    // checked reference in place of a raw this.
    engine::Ref<GameComplete> self(this);
    tweens->kill(dialog, false);
    tweens->sequence()
        .append(tweens->scale(dialog, 1.3f, 0.3f))
        .append(tweens->scale(dialog, 1.1f, 0.3f))
        .appendCallback([self] {
          // A control used during the opening has set the time scale its outcome needs.
          if (self && !self->leaving_) self->world().setTimeScale(0.0f);
        })
        .setTarget(dialog);
  } else {
    world().setTimeScale(0.0f);
  }
  showInterstitialIfReady();
}

// --- Controls --------------------------------------------------------------------------------

void GameComplete::clickOnReplay() {
  if (!beginLeaving("replay")) return;
  analytics("Lvl Replay K" + eventSuffix());
  world().setTimeScale(1.0f);
  playSound(&SoundManager::buttonSound);
  // The energy is taken now, since the target depends on what is left, and given back if this
  // replay never leaves (see refundReplayEnergy).
  GameEconomy* economy = GameEconomy::instance.get();
  // The flag records whether a unit was really taken, so a refused spend is never refunded.
  replayEnergySpent_ = economy && economy->trySpend(GameConstants::totalEnergy, 1);
  auto* prefs = world().service<engine::PreferenceStore>();
  const int level = table ? table->levelNumber : 0;
  const int job = table ? table->subLevelNumber : 0;
  int energy = 0;
  if (prefs) {
    prefs->batch([&] {
      prefs->setInt(GameConstants::shouldTargetScreenOn, 1);
      prefs->setInt(GameConstants::selectedLevelNumber, level);
      prefs->setInt(GameConstants::selectedSubLevelNumber, job);
    });
    energy = prefs->getInt(GameConstants::totalEnergy, 0);
  }
  std::string target = kLevelMap;
  // This is the energy left after the spend: 2 becomes 1 and the kitchen restarts, while 1 becomes
  // 0 and leads to the level map. Without a preference store it stays 0, which also means the map.
  if (energy > 0) {
    const auto* scenes = world().system<engine::SceneManager>();
    if (scenes && !scenes->activeSceneName().empty()) {
      target = scenes->activeSceneName();
    } else {
      engine::logError("GameComplete: the kitchen's scene name is unknown; the replay goes to the level map");
    }
  }
  loadScene(target);
}

void GameComplete::clickOnHome() { backToMap("Click on Map K"); }

void GameComplete::clickOnNext() { backToMap("Next Btn at K"); }

void GameComplete::backToMap(const std::string& event) {
  if (!beginLeaving("map")) return;
  analytics(event + eventSuffix());
  // Undoes the freeze that levelFailed() sets, before the scene is changed.
  world().setTimeScale(1.0f);
  playSound(&SoundManager::buttonSound);
  loadScene(kLevelMap);
  if (auto* prefs = world().service<engine::PreferenceStore>()) prefs->setInt("Show_Target_Screen", 1);
}

void GameComplete::DoubleCoins() {
  // The flag is set when the reward is paid, not here, so an advert that brings no reward leaves
  // the offer open.
  if (doubleCoinsPaid_ || leaving_) {
    engine::logDebug("GameComplete: double coins already paid or the dialog is closing; ignored");
    return;
  }
  // The advert can report back after this component is gone, hence the checked reference.
  engine::Ref<GameComplete> self(this);
  rewarded_advert::showOrNotice(*this, noRewardPrefab, [self] {
    if (self) self->rewardOnRewardedVideo();
  });
  const int level = GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
  analytics("2X Coin Clicked At Level of K " + std::to_string(storedRestaurant()) + " L" +
            std::to_string(level));
}

void GameComplete::rewardOnRewardedVideo() {
  // The advert pays once, and never after the player has left the dialog.
  if (doubleCoinsPaid_ || leaving_ || !table) {
    engine::logDebug("GameComplete: double-coins reward ignored");
    return;
  }
  doubleCoinsPaid_ = true;
  // With 40 coins the text counts up to 80, but only 40 are added to the total here, since the
  // doubled figure includes the level's own coins.
  const int coins = table->currentCoins;
  startRoutine(countRewardOfWatchVideo(2 * coins));
  engine::logDebug("  table.currentCoins::", coins);
  if (GameEconomy* economy = GameEconomy::instance.get()) economy->SET_GET_TOTAL_COINS_OF_GAME(coins);
  table->showCoins();
  playSound(&SoundManager::coinsCountSound);
  if (nextButtons.size() > 1 && nextButtons[1]) nextButtons[1]->setActive(false);
  if (!nextButtons.empty() && nextButtons[0] && nextButtonPos)
    nextButtons[0]->setPosition(nextButtonPos->position());
}

engine::Routine GameComplete::countRewardOfWatchVideo(int reward) {
  analytics("Double coins Earned " + std::to_string(reward));
  float counter = 1.0f;
  scaleRow(0, 1.4f);
  co_await engine::wait(0.2);
  scaleRow(0, 1.2f);
  co_await countUp(totalCoinsText, reward, counter);
  playSound(&SoundManager::coinsAddSound);
}

void GameComplete::openFacebookPage() { playSound(&SoundManager::buttonSound); }

void GameComplete::commonThings(const std::string&) {
  world().setTimeScale(1.0f);
  playSound(&SoundManager::buttonSound);
}

void GameComplete::checkenergyDialogue() {
  if (table && table->uiManager) showWithParent(table->uiManager->energyDialogue.get());
}

engine::Routine GameComplete::stopGame(float wait) {
  co_await engine::wait(wait);
  world().setTimeScale(0.0f);
}

// --- Helpers ---------------------------------------------------------------------------------

bool GameComplete::beginLeaving(const char* control) {
  // The latch is released only by stayOnLevelEnd(), so a second tap during a load is ignored
  // whichever of the three controls it hits.
  if (leaving_) {
    engine::logDebug("GameComplete: ", control, " ignored; the level end is already left");
    return false;
  }
  leaving_ = true;
  return true;
}

void GameComplete::loadScene(const std::string& sceneName) {
  if (table && table->uiManager) {
    table->uiManager->loadScene(sceneName);
    // This is a shared handle of its own: the interface can drop its operation on failure and
    // update() still sees failed() here.
    leavingLoad_ = table->uiManager->operation;
  } else {
    engine::logError("GameComplete: no in-level interface to load ", sceneName);
  }
  // No operation means no load began, so the controls are released in the same call and a replay's
  // energy goes back.
  if (!leavingLoad_) stayOnLevelEnd();
}

void GameComplete::stayOnLevelEnd() {
  leaving_ = false;
  refundReplayEnergy();
}

void GameComplete::refundReplayEnergy() {
  // Home and next never set the flag, so for them this does nothing. It is cleared before the add,
  // so one replay is refunded once.
  if (!replayEnergySpent_) return;
  replayEnergySpent_ = false;
  // One atomic add of what the replay took: taps on a replay that cannot load cost nothing.
  if (GameEconomy* economy = GameEconomy::instance.get()) {
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(1);
    engine::logDebug("GameComplete: the replay did not leave; its energy is given back");
  }
}

void GameComplete::update() {
  if (!leavingLoad_ || !leavingLoad_->failed()) return;
  engine::logError("GameComplete: ", leavingLoad_->sceneName(),
                   " could not be loaded; the level end stays open");
  // Dropped after the name is logged and before the controls reopen, so the same failure is
  // handled once and the next loadScene() does not mistake an old handle for a new load.
  leavingLoad_.reset();
  stayOnLevelEnd();
}

void GameComplete::showInterstitialIfReady() {
  AdsManager* ads = AdsManager::Instance.get();
  if (ads && ads->CheckInterstitialIsAvailable()) ads->ShowInterstitial();
}

void GameComplete::showRow(std::size_t row, float scale) {
  if (row >= combinationOfReward.size() || !combinationOfReward[row]) return;
  combinationOfReward[row]->setActive(true);
  scaleRow(row, scale);
}

void GameComplete::scaleRow(std::size_t row, float scale) {
  if (row >= combinationOfReward.size() || !combinationOfReward[row]) return;
  if (auto* tweens = world().system<engine::TweenSystem>()) {
    // The tween takes 0.2 s, as long as the waits between steps, so growing to 1.2 is due to end
    // as the shrink to 1.0 starts; the kill keeps an unfinished tween from running against the new
    // one.
    tweens->kill(*combinationOfReward[row], false);
    tweens->scale(*combinationOfReward[row], scale, 0.2f);
  }
}

int GameComplete::storedRestaurant() const {
  const auto* prefs = world().service<engine::PreferenceStore>();
  return prefs ? prefs->getInt("Restraunt", 0) : 0;
}

std::string GameComplete::eventSuffix() const {
  // Restaurant 2, level 7 gives "2 L7", so a completion is sent as "Lvl Completed K2 L7". The
  // level comes from GameEconomy, not from table.
  const int level = GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
  return std::to_string(storedRestaurant()) + " L" + std::to_string(level);
}

// Run-time state such as shown_, leaving_ and doubleCoinsPaid_ is not visited.
void GameComplete::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("noRewardPrefab", noRewardPrefab);
  v("levelCompleteDialogue", levelCompleteDialogue);
  v("levelFailDialogue", levelFailDialogue);
  v("combinationOfReward", combinationOfReward);
  v("nextButtons", nextButtons);
  v("randomGemsToAdd", randomGemsToAdd);
  v("targetImageOnLevelFail", targetImageOnLevelFail);
  v("targetImageSprite", targetImageSprite);
  v("sideTargetSprite", sideTargetSprite);
  v("sideTarget", sideTarget);
  v("levelText", levelText);
  v("targetTextForLevelFail", targetTextForLevelFail);
  v("earnedCoinsOnLevelFail", earnedCoinsOnLevelFail);
  v("totalCoinsText", totalCoinsText);
  v("gemsText", gemsText);
  v("keyText", keyText);
  v("comboText", comboText);
  v("starsParticles", starsParticles);
  v("nextButtonPos", nextButtonPos);
}
