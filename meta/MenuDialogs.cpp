/*
 * Runs a dialog's scale steps as one tween sequence and remembers the phase it was started with.
 * That record counts only while its tween is active; afterwards the dialog's active flag decides
 * the phase, so a finished record does no harm until it is replaced. Both animation calls end in
 * run, which does not check the phase itself: callers ask canOpen or canClose first.
 */
#include "meta/MenuDialogs.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

const MenuDialogs::Record* MenuDialogs::find(const engine::GameObject* dialog) const {
  for (const auto& record : records_) {
    if (record.dialog == dialog) return &record;
  }
  return nullptr;
}

MenuDialogs::Phase MenuDialogs::phaseOf(const engine::GameObject* dialog) const {
  if (!dialog) return Phase::Hidden;
  if (const Record* record = find(dialog)) {
    const auto* tweens = owner_.world().system<engine::TweenSystem>();
    if (tweens && tweens->isActive(record->tween)) return record->phase;
  }
  return dialog->activeInHierarchy() ? Phase::Shown : Phase::Hidden;
}

bool MenuDialogs::canOpen(const engine::GameObject* dialog) const {
  const Phase phase = phaseOf(dialog);
  // A null dialog has the phase Hidden, so without the pointer test it would count as ready to
  // open.
  return dialog && (phase == Phase::Hidden || phase == Phase::Closing);
}

bool MenuDialogs::canClose(const engine::GameObject* dialog) const {
  const Phase phase = phaseOf(dialog);
  return dialog && (phase == Phase::Shown || phase == Phase::Opening);
}

void MenuDialogs::animate(engine::GameObject& dialog, Phase phase, engine::Vec2 first, engine::Vec2 second,
                          float duration, std::function<void()> done) {
  run(dialog, phase, {first, second}, duration, std::move(done));
}

void MenuDialogs::animateTo(engine::GameObject& dialog, Phase phase, engine::Vec2 to, float duration,
                            std::function<void()> done) {
  run(dialog, phase, {to}, duration, std::move(done));
}

void MenuDialogs::run(engine::GameObject& dialog, Phase phase, const std::vector<engine::Vec2>& steps,
                      float duration, std::function<void()> done) {
  // Drops this dialog's old record, and those whose dialog is gone, so find meets at most one
  // record for a dialog.
  records_.erase(std::remove_if(records_.begin(), records_.end(),
                                [&](const Record& r) { return !r.dialog || r.dialog == &dialog; }),
                 records_.end());
  auto* tweens = owner_.world().system<engine::TweenSystem>();
  if (!tweens) {
    // Without tweens the dialog jumps to its last scale and done runs before this call returns,
    // with no phase recorded.
    dialog.setLocalScale(steps.back());
    if (done) done();
    return;
  }
  // Must come before the new sequence is built, since that one is tied to the same dialog.
  tweens->kill(dialog, false);
  engine::Ref<engine::Component> owner(&owner_);
  engine::Ref<engine::GameObject> target(&dialog);
  engine::Sequence& sequence = tweens->sequence();
  for (engine::Vec2 step : steps) sequence.append(tweens->scale(dialog, step, duration));
  sequence
      .appendCallback([owner, target, done = std::move(done)] {
        // The references are tested when the sequence ends, as the owner or the dialog may have
        // been destroyed while it ran.
        if (owner && target && done) done();
      })
      .setTarget(dialog);
  records_.push_back({target, phase, sequence.handle()});
}

void MenuDialogs::showWithHolder(engine::GameObject* dialog) {
  if (!dialog) return;
  if (engine::GameObject* holder = dialog->parent(); holder && !holder->isRoot()) holder->setActive(true);
  dialog->setActive(true);
}

void MenuDialogs::hideWithHolder(engine::GameObject* dialog) {
  if (!dialog) return;
  // A root parent is left alone, because switching it off would hide everything else beneath it.
  if (engine::GameObject* holder = dialog->parent(); holder && !holder->isRoot()) holder->setActive(false);
  dialog->setActive(false);
}
