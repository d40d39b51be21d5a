/*
 * Runs the pause and leave dialogs of a level. A pause tap leads through the optional interstitial
 * countdown to the pause panel, from which the player resumes or goes on to the energy
 * confirmation; the back key opens that confirmation directly. The interface's isEscapedPressed
 * flag marks a dialog as up and keeps further pause taps and back keys out until resume clears it.
 * The choice between quit and restart travels in _ClearToRestart, which must be set before the
 * confirmation is answered. If the scene then fails to load, leavingFailed puts the confirmation
 * back.
 */
#include "kitchen/PauseFlow.h"

#include <string>

#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/DialogController.h"
#include "engine/ui/Text.h"
#include "kitchen/InterfaceSounds.h"
#include "kitchen/Table.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/UiMAnager.h"
#include "services/ads/InterstitialAdLoading.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

const std::string kLevelMap = "Levels Upgrades 1.1";
constexpr engine::DialogTween kPauseTween{1.2f, 1.0f, 0.2f};

}  // namespace

PauseFlow::PauseFlow(UiMAnager& ui, engine::DialogController& dialogs) : ui_(ui), dialogs_(dialogs) {}

void PauseFlow::pauseTapped() {
  if (ui_.isEscapedPressed || pauseRequested_ || ui_.levelDecided()) {
    engine::logDebug("UiMAnager: pause ignored; a dialog is up or the level is over");
    return;
  }
  // Set before the action exists, because without an ad loader the action runs at once and clears
  // the flag again; with one, the flag turns away taps made during the countdown.
  pauseRequested_ = true;
  // The countdown may outlive the kitchen: the action checks that the interface still stands.
  engine::Ref<UiMAnager> owner(&ui_);
  auto action = [owner, this] {
    // This object belongs to the interface, so the owner is tested before any member is touched.
    if (!owner) return;
    pauseRequested_ = false;
    showPausePanel();
  };
  if (InterstitialAdLoading* loading = InterstitialAdLoading::instance.get()) {
    loading->loading_wait_panel(action);
  } else {
    action();
  }
}

void PauseFlow::showPausePanel() {
  AnalyticsManager::TriggerFirebaseEvent("Pause Btn Clicked in level");
  ui_.isEscapedPressed = true;
  ui_.disableTopUI();
  interface_sounds::button();
  interface_sounds::popUp();
  if (ui_.levelNumberOnPauseDialogue) {
    const int level = ui_.table ? ui_.table->levelNumber : 0;
    const int job = ui_.table ? ui_.table->subLevelNumber : 0;
    // The job is stored from zero: level 3 with subLevelNumber 0 reads "LEVEL 3-1".
    ui_.levelNumberOnPauseDialogue->setText("LEVEL " + std::to_string(level) + "-" + std::to_string(job + 1));
  }
  dialogs_.open(ui_.pauseDialogue.get(), kPauseTween, true);
}

void PauseFlow::resume(engine::GameObject& dialogue) {
  // When the controller refuses to begin the closing, nothing below runs, so the game is not
  // unfrozen a second time for the same dialog.
  if (!dialogs_.beginClosing(dialogue, "resume")) return;
  ui_.enableTopUI();
  interface_sounds::button();
  interface_sounds::popDown();
  ui_.isEscapedPressed = false;
  ui_.world().setTimeScale(1.0f);
  engine::Ref<UiMAnager> owner(&ui_);
  engine::Ref<engine::GameObject> closing(&dialogue);
  dialogs_.animate(dialogue, kPauseTween, [owner, closing, this] {
    if (!owner || !closing) return;
    if (!ui_.levelDecided()) {
      // The dialog's parent is hidden along with it, but a root object is left active, and so is
      // the parent once the level has been decided.
      if (engine::GameObject* parent = closing->parent(); parent && !parent->isRoot())
        parent->setActive(false);
    }
    // The level clock waits for the closing animation to end, although game time already runs
    // during it.
    if (ui_.timerOrCustomer) ui_.timerOrCustomer->resumeClockTime();
    closing->setActive(false);
    dialogs_.setPhase(closing.get(), engine::DialogPhase::Closed);
  });
}

// isEscapedPressed stays set throughout, so neither the back key nor the pause control can cut in
// between the two dialogs.
void PauseFlow::askToLeave(bool restart) {
  engine::GameObject* pause = ui_.pauseDialogue.get();
  if (!pause || !dialogs_.beginClosing(*pause, restart ? "restart" : "quit")) return;
  // The confirmation confirms what was chosen here, whatever was chosen earlier in the scene.
  ui_._ClearToRestart = restart;
  interface_sounds::button();
  ui_.disableTopUI();
  ui_.world().setTimeScale(1.0f);
  engine::Ref<UiMAnager> owner(&ui_);
  engine::Ref<engine::GameObject> closing(pause);
  dialogs_.animate(*pause, kPauseTween, [owner, closing, this] {
    if (!owner) return;
    if (closing) {
      closing->setActive(false);
      dialogs_.setPhase(closing.get(), engine::DialogPhase::Closed);
    }
    // Opened from the callback, so the two dialogs follow one another; it opens even if the pause
    // dialog has been destroyed meanwhile.
    dialogs_.open(ui_.energyDialogue.get(), kPauseTween, true);
  });
}

void PauseFlow::confirmLeaving() {
  if (engine::GameObject* energy = ui_.energyDialogue.get();
      energy && !dialogs_.beginClosing(*energy, "confirm"))
    return;
  // With no energy dialog linked the check above lets every call through, and this flag alone
  // keeps a second yes from spending energy again.
  if (confirmed_) return;
  confirmed_ = true;
  GameEconomy* economy = GameEconomy::instance.get();
  AnalyticsManager::TriggerFirebaseEvent("Quit from Pause K" + std::to_string(ui_.storedRestaurant()) + " L" +
                                         std::to_string(economy ? economy->levelNumber : 0));
  ui_.enableTopUI();
  interface_sounds::button();
  interface_sounds::popDown();
  int energyLeft = 0;
  if (economy) {
    economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    // Read after the spending, so the restart test below sees what remains: a player with 1 energy
    // has 0 left and goes to the level map, one with 2 restarts. Without an economy the count
    // stays 0 and the map is loaded.
    energyLeft = economy->SET_GET_TOTAL_ENERGY_OF_GAME();
  }
  engine::logDebug("total Energy Count::", energyLeft);
  ui_.world().setTimeScale(1.0f);
  if (ui_.table) ui_.table->resetBoosts();

  std::string target = kLevelMap;
  if (ui_._ClearToRestart && energyLeft > 0) {
    const auto* scenes = ui_.world().system<engine::SceneManager>();
    if (scenes && !scenes->activeSceneName().empty()) {
      // A restart loads the active scene by name; if that name is unknown, target keeps the level
      // map.
      target = scenes->activeSceneName();
    } else {
      engine::logError("UiMAnager: the kitchen's scene name is unknown; restart goes to the level map");
    }
  }
  ui_.loadScene(target);
}

void PauseFlow::backKey() {
  if (ui_.levelDecided() || ui_.isEscapedPressed) return;
  ui_.isEscapedPressed = true;
  // The back key asks to quit: its confirmation never restarts.
  ui_._ClearToRestart = false;
  ui_.disableTopUI();
  interface_sounds::button();
  interface_sounds::popUp();
  dialogs_.open(ui_.energyDialogue.get(), kPauseTween, true);
}

void PauseFlow::leavingFailed() {
  // A failed load that no confirmation asked for changes nothing here.
  if (!confirmed_) return;
  confirmed_ = false;
  engine::GameObject* energy = ui_.energyDialogue.get();
  if (!energy || !energy->activeInHierarchy()) return;
  // The quit or restart led nowhere: the confirmation stands again, its answers working, and the
  // level stays frozen under it as before the answer.
  engine::logError("UiMAnager: the kitchen could not be left; the confirmation is open again");
  dialogs_.setPhase(energy, engine::DialogPhase::Open);
  ui_.disableTopUI();
  // Together with disabling the top controls, this takes back what confirmLeaving had released
  // before the load.
  ui_.world().setTimeScale(0.0f);
}
