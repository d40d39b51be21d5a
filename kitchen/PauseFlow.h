#pragma once

namespace engine {
class DialogController;
class GameObject;
}  // namespace engine
class UiMAnager;

// Pausing a level and leaving it: the pause control (after the interstitial countdown, if any),
// resuming, the quit and restart choices, the energy confirmation that spends one energy and
// leaves or reloads the kitchen, and the back key. Owned by its UiMAnager; it works on the dialogs
// that the interface links and keeps their phases in the interface's dialog controller.
class PauseFlow {
 public:
  PauseFlow(UiMAnager& ui, engine::DialogController& dialogs);
  PauseFlow(const PauseFlow&) = delete;
  PauseFlow& operator=(const PauseFlow&) = delete;

  // The pause control: ignored while a dialog of the pause or the back key is up, or the level is
  // decided; otherwise the pause dialog opens once the interstitial countdown has run.
  void pauseTapped();
  void showPausePanel();
  // A resume control of `dialogue` (the pause dialog or the confirmation).
  void resume(engine::GameObject& dialogue);
  // The pause dialog's quit or restart: the confirmation opens for that choice.
  void askToLeave(bool restart);
  // The confirmation's yes: once, spends one energy and loads the level map or, for a restart
  // with energy left, the kitchen again.
  void confirmLeaving();
  // The back key went down this frame: the confirmation opens for quitting.
  void backKey();
  // The confirmed quit or restart could not load its scene: the confirmation answers again.
  void leavingFailed();

 private:
  UiMAnager& ui_;
  engine::DialogController& dialogs_;
  bool pauseRequested_ = false;  // the pause waits for the interstitial countdown
  bool confirmed_ = false;       // quit or restart has been confirmed
};
