#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// Where a dialog stands. Each control of a dialog acts only while it is opening or open; the first
// one to act claims it (closing), so a second tap during the closing tween changes nothing.
enum class DialogPhase { Closed, Opening, Open, Closing };

// A dialog's two-step scale tween: to `first`, then to `second`, each step taking `duration`
// seconds of game time.
struct DialogTween {
  float first = 1.2f;
  float second = 1.0f;
  float duration = 0.2f;
};

// The phases of the dialogs of one screen, their open and close tweens, and the freeze that ends an
// opening. The time scale a dialog leaves behind is the one its outcome calls for: an opening only
// freezes the game when no control has claimed the dialog during its tween, and claiming a dialog
// sets the time scale back to 1 first. Dialogs are shown and hidden together with their parent.
//
// The controller belongs to one component, which owns it: its tween callbacks do nothing once
// that component is gone. A dialog the controller has never seen counts as open (the scene shows
// it by itself).
class DialogController {
 public:
  explicit DialogController(Component& owner);
  DialogController(const DialogController&) = delete;
  DialogController& operator=(const DialogController&) = delete;

  // Shows the dialog with its parent and runs `tween` on it (its earlier tweens killed); then, when
  // `freeze`, finishes the opening. A missing dialog is logged and nothing happens.
  void open(GameObject* dialog, DialogTween tween, bool freeze);
  // The end of an opening: a dialog still opening becomes open and, when `freeze`, the game
  // freezes. Nothing when a control has claimed the dialog meanwhile.
  void finishOpening(GameObject* dialog, bool freeze);
  // Claims the dialog for `control`: false, with a debug line naming it, when the dialog is already
  // closing or closed.
  bool beginClosing(GameObject& dialog, const char* control);
  // Claims the dialog, when there is one, and sets the time scale back to 1; false when another
  // control has it already.
  bool claimAndResume(GameObject* dialog, const char* control);
  // Runs `tween` on `target` (its earlier tweens killed), then `done`; `done` runs at once in a world
  // without tweens and never once the owner is gone.
  void animate(GameObject& target, DialogTween tween, std::function<void()> done);
  // Hides the dialog with its parent and marks it closed; nothing for an absent one.
  void markClosed(GameObject* dialog);

  DialogPhase phase(const GameObject* dialog) const;
  void setPhase(GameObject* dialog, DialogPhase phase);

  static void showWithParent(GameObject* dialog);
  static void hideWithParent(GameObject* dialog);

 private:
  struct Record {
    Ref<GameObject> dialog;
    DialogPhase phase;
  };

  Ref<Component> owner_;
  std::vector<Record> records_;  // records of destroyed dialogs are dropped when a new one comes
};

}  // namespace engine
