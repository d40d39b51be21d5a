#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The two-step scale animations of the menu dialogs, and where each dialog stands, so that a
// double tap neither opens a dialog twice nor runs one control twice. A dialog whose animation has
// ended (or was killed by someone else) stands where its active flag says.
class MenuDialogs {
 public:
  enum class Phase { Hidden, Opening, Shown, Closing };

  explicit MenuDialogs(engine::Component& owner) : owner_(owner) {}

  Phase phaseOf(const engine::GameObject* dialog) const;
  // True when the dialog may start opening: it is hidden or closing.
  bool canOpen(const engine::GameObject* dialog) const;
  // True when the dialog may start closing: it is shown or opening.
  bool canClose(const engine::GameObject* dialog) const;

  // Scales the dialog to `first`, then to `second`, each in `duration` game seconds, then runs
  // `done` (skipped once the dialog or the owner is gone). Any earlier animation of the dialog is
  // killed, so its completion never runs. The phase holds until the animation ends.
  void animate(engine::GameObject& dialog, Phase phase, engine::Vec2 first, engine::Vec2 second,
               float duration, std::function<void()> done = {});
  // One scale step, the same way.
  void animateTo(engine::GameObject& dialog, Phase phase, engine::Vec2 to, float duration,
                 std::function<void()> done = {});

  // Shows the dialog's holder (its parent) and the dialog, or hides both.
  static void showWithHolder(engine::GameObject* dialog);
  static void hideWithHolder(engine::GameObject* dialog);

 private:
  struct Record {
    engine::Ref<engine::GameObject> dialog;
    Phase phase;
    engine::TweenHandle tween;
  };
  const Record* find(const engine::GameObject* dialog) const;
  void run(engine::GameObject& dialog, Phase phase, const std::vector<engine::Vec2>& steps, float duration,
           std::function<void()> done);

  engine::Component& owner_;
  std::vector<Record> records_;
};
