/*
 * Loads a scene behind the loading screen and follows it to its end. load() shows the screen,
 * starts the tips and begins an asynchronous load whose activation is held back; activationWait()
 * releases it, and follow(), meant to be called repeatedly, moves the bar and clears up after a
 * failure. The operation lives in ui_, while the panel keeps the handles of its two routines.
 */
#include "kitchen/LoadingPanel.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/UiMAnager.h"

namespace {

// "AdsCounter" counts scene changes 1 to 6 and round again; the level map's loader reads it.
constexpr int kAdsCounterCycle = 6;

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

LoadingPanel::LoadingPanel(UiMAnager& ui) : ui_(ui) {}

void LoadingPanel::load(const std::string& sceneName) {
  auto* scenes = ui_.world().system<engine::SceneManager>();
  if (!scenes) {
    engine::logError("UiMAnager: no scene manager; ", sceneName, " is not loaded");
    return;
  }
  if (loading() || scenes->pendingLoad()) {
    engine::logDebug("UiMAnager: a scene is already loading; ", sceneName, " ignored");
    return;
  }
  setActive(ui_.loading, true);
  if (auto* tweens = ui_.world().system<engine::TweenSystem>()) tweens->killAll();
  // Whatever the last load left running is over with it.
  stopRoutines();

  auto* prefs = ui_.world().service<engine::PreferenceStore>();
  const int counter = prefs ? std::max(0, prefs->getInt(GameConstants::adsCounter, 0)) : 0;
  const bool running = ui_.isActiveAndEnabled();
  if (running) tips_ = ui_.startRoutine(tips());
  // A stored 5 gives 6, a stored 6 goes back to 1, and a negative value was raised to 0 above and
  // gives 1.
  if (prefs) prefs->setInt(GameConstants::adsCounter, counter < kAdsCounterCycle ? counter + 1 : 1);

  ui_.operation = scenes->loadSceneAsync(sceneName);
  if (!ui_.operation) return;
  ui_.operation->setAllowSceneActivation(false);
  if (running) {
    wait_ = ui_.startRoutine(activationWait());
  } else {
    // An inactive owner gets no waiting routine, so nothing would release the activation later; it
    // is allowed at once.
    ui_.operation->setAllowSceneActivation(true);
  }
}

bool LoadingPanel::follow() {
  auto& operation = ui_.operation;
  if (!operation) return false;
  if (ui_.fillLoadingImage) ui_.fillLoadingImage->setFillAmount(operation->progress());
  if (operation->failed()) {
    engine::logError("UiMAnager: loading ", operation->sceneName(), " failed: ", operation->error());
    operation.reset();
    stopRoutines();
    setActive(ui_.loading, false);
    // Only a failure returns true, and once per load, because the operation has already been
    // reset.
    return true;
  }
  if (operation->isDone()) operation.reset();
  return false;
}

engine::Routine LoadingPanel::activationWait() {
  // Waits in real time, so a time scale of 0 does not hold it up; the new scene is held back for
  // at least 3.5 s.
  co_await engine::waitReal(3.5);
  if (ui_.operation && !ui_.operation->failed()) ui_.operation->setAllowSceneActivation(true);
}

engine::Routine LoadingPanel::tips() {
  // The body runs before the test, so a tip is shown even though load() starts this routine before
  // the operation exists.
  do {
    if (ui_.tipsText && !ui_.tips.empty()) {
      auto* random = ui_.world().service<engine::Random>();
      const int pick = random ? random->range(0, static_cast<int>(ui_.tips.size())) : 0;
      ui_.tipsText->setText(ui_.tips[pick]);
    }
    co_await engine::waitReal(2.0);
  } while (loading());
}

engine::Routine LoadingPanel::busy() {
  setActive(ui_.loading, true);
  engine::logDebug("UiMAnager: busy indicator on");
  co_await engine::nextFrame();
}

bool LoadingPanel::loading() const { return ui_.operation && !ui_.operation->isDone(); }

void LoadingPanel::stopRoutines() {
  if (tips_) ui_.stopRoutine(tips_);
  if (wait_) ui_.stopRoutine(wait_);
  tips_ = {};
  wait_ = {};
}
