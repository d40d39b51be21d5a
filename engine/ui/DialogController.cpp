/*
 * Runs dialogs through their phases, with the phase record deciding who may act. Opening shows the
 * dialog, marks it and starts a tween whose callback finishes the opening; a control that claims
 * the dialog meanwhile moves it to Closing, and the callback then changes nothing. After a claim,
 * the caller runs any closing tween through animate and ends with markClosed.
 */
#include "engine/ui/DialogController.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

DialogController::DialogController(Component& owner) : owner_(&owner) {}

void DialogController::open(GameObject* dialog, DialogTween tween, bool freeze) {
  if (!dialog) {
    logError("DialogController: a dialog of this scene is missing");
    return;
  }
  showWithParent(dialog);
  // Must come before animate: in a world without tweens the callback runs at once, and
  // finishOpening acts only on a dialog that is Opening.
  setPhase(dialog, DialogPhase::Opening);
  // Captured as a Ref rather than a pointer, so the callback can tell that the dialog has been
  // destroyed.
  Ref<GameObject> opening(dialog);
  animate(*dialog, tween, [this, opening, freeze] {
    if (opening) finishOpening(opening.get(), freeze);
  });
}

void DialogController::finishOpening(GameObject* dialog, bool freeze) {
  // A control used during the opening has decided the time scale already.
  if (!dialog || phase(dialog) != DialogPhase::Opening) return;
  setPhase(dialog, DialogPhase::Open);
  if (freeze && owner_) owner_->world().setTimeScale(0.0f);
}

bool DialogController::beginClosing(GameObject& dialog, const char* control) {
  const DialogPhase now = phase(&dialog);
  if (now == DialogPhase::Closing || now == DialogPhase::Closed) {
    logDebug("DialogController: ", control, " ignored; ", dialog.name(), " is already closing");
    return false;
  }
  setPhase(&dialog, DialogPhase::Closing);
  return true;
}

bool DialogController::claimAndResume(GameObject* dialog, const char* control) {
  // A null dialog skips the claim but still resumes the game. A refused claim returns before the
  // time scale is touched.
  if (dialog && !beginClosing(*dialog, control)) return false;
  if (owner_) owner_->world().setTimeScale(1.0f);
  return true;
}

void DialogController::animate(GameObject& target, DialogTween tween, std::function<void()> done) {
  auto* tweens = owner_ ? owner_->world().system<TweenSystem>() : nullptr;
  if (!tweens) {
    if (done && owner_) done();
    return;
  }
  // The owner owns this controller: while it stands, so does `this`.
  Ref<Component> owner = owner_;
  // Earlier tweens on the target go first, so they don't compete with the new sequence for its
  // scale.
  tweens->kill(target, false);
  tweens->sequence()
      .append(tweens->scale(target, tween.first, tween.duration))
      .append(tweens->scale(target, tween.second, tween.duration))
      .appendCallback([owner, done = std::move(done)] {
        if (owner && done) done();
      })
      .setTarget(target);
}

void DialogController::markClosed(GameObject* dialog) {
  if (!dialog) return;
  hideWithParent(dialog);
  setPhase(dialog, DialogPhase::Closed);
}

DialogPhase DialogController::phase(const GameObject* dialog) const {
  for (const auto& record : records_) {
    if (record.dialog == dialog) return record.phase;
  }
  return DialogPhase::Open;
}

void DialogController::setPhase(GameObject* dialog, DialogPhase phase) {
  if (!dialog) return;
  for (auto& record : records_) {
    if (record.dialog == dialog) {
      record.phase = phase;
      return;
    }
  }
  // Reached only when the dialog has no record yet; dropping dead ones here keeps the list from
  // growing as dialogs come and go.
  std::erase_if(records_, [](const Record& r) { return !r.dialog; });
  records_.push_back({Ref<GameObject>(dialog), phase});
}

void DialogController::showWithParent(GameObject* dialog) {
  if (!dialog) return;
  // A root parent is left alone, so only the dialog itself is switched.
  if (GameObject* parent = dialog->parent(); parent && !parent->isRoot()) parent->setActive(true);
  dialog->setActive(true);
}

void DialogController::hideWithParent(GameObject* dialog) {
  if (!dialog) return;
  if (GameObject* parent = dialog->parent(); parent && !parent->isRoot()) parent->setActive(false);
  dialog->setActive(false);
}

}  // namespace engine
