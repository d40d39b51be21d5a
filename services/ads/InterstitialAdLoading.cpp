/*
 * Queues callers' actions while the game is frozen and releases them through finish(), the one
 * exit of a started countdown: a missing advert, the advert's three callbacks and disabling all
 * lead there. running_ marks an open countdown and run_ numbers it, so a late callback cannot end
 * a newer one.
 */
#include "services/ads/InterstitialAdLoading.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"

engine::Ref<InterstitialAdLoading> InterstitialAdLoading::instance;

PANQUETTE_REGISTER_COMPONENT(InterstitialAdLoading);

namespace {

bool interstitialReady() {
  AdsManager* ads = AdsManager::Instance.get();
  return ads && ads->CheckInterstitialIsAvailable();
}

}  // namespace

void InterstitialAdLoading::awake() { engine::claimSingleton(instance, *this); }

void InterstitialAdLoading::visitFields(engine::FieldVisitor& v) {
  v("loadingPanel", loadingPanel);
  v("loading321Text", loading321Text);
}

void InterstitialAdLoading::loading_wait_panel(std::function<void()> actionToExecute) {
  if (running_) {
    engine::logDebug("InterstitialAdLoading: a countdown is running; the action waits for it");
    actions_.push_back(std::move(actionToExecute));
    return;
  }
  if (!interstitialReady() || !isActiveAndEnabled()) {
    if (actionToExecute) actionToExecute();
    return;
  }
  running_ = true;
  actions_.push_back(std::move(actionToExecute));
  world().setTimeScale(0.0f);
  if (engine::GameObject* panel = loadingPanel.get()) panel->setActive(true);
  startRoutine(countdown(++run_));
}

// Waits in real time because the time scale is 0. The label already reads "3", so the advert is
// requested after 1 + 1 + 1 + 0.1 = 3.1 seconds.
engine::Routine InterstitialAdLoading::countdown(std::uint64_t run) {
  world().setTimeScale(0.0f);
  co_await engine::waitReal(1.0);
  setLabel("2");
  co_await engine::waitReal(1.0);
  setLabel("1");
  co_await engine::waitReal(1.0);
  setLabel("0");
  co_await engine::waitReal(0.1);
  if (!interstitialReady()) {
    finish(run);
    co_return;
  }
  engine::Ref<InterstitialAdLoading> self(this);
  auto closed = [self, run](const std::string&) {
    if (InterstitialAdLoading* loading = self.get()) loading->finish(run);
  };
  // No wait separates this from the readiness check, so Instance is still set.
  AdsManager::Instance->ShowInterstitial(closed, closed, closed);
}

void InterstitialAdLoading::finish(std::uint64_t run) {
  if (!running_ || run != run_) return;
  running_ = false;
  // The queue is emptied and running_ cleared before the actions run, so an action that asks for
  // another countdown starts a fresh one.
  auto actions = std::move(actions_);
  actions_.clear();
  for (auto& action : actions) {
    if (action) action();
  }
  // An action may have started the next countdown; it then owns the freeze and the panel.
  if (running_) return;
  world().setTimeScale(1.0f);
  if (engine::GameObject* panel = loadingPanel.get()) panel->setActive(false);
  setLabel("3");
}

void InterstitialAdLoading::onDisable() {
  // The countdown routine stops with the object; the caller's action must still run.
  if (running_) finish(run_);
}

void InterstitialAdLoading::setLabel(const char* text) {
  if (engine::Text* label = loading321Text.get()) label->setText(text);
}
