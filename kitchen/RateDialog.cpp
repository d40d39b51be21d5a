/*
 * Runs the rate dialog from opening to the hand-over to the level-completed screen. An answer must
 * first win the dialog controller's closing step; then a like or a dislike is stored, a like opens
 * the store page, and each accepted answer ends in close().
 */
#include "kitchen/RateDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/LinkOpener.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/DialogController.h"
#include "kitchen/GameComplete.h"
#include "kitchen/InterfaceSounds.h"
#include "kitchen/UiMAnager.h"

namespace {

// 1 once the player has liked or disliked the game; the level controller stops asking.
const char* const kAnsweredKey = "callRateDialogue";

}  // namespace

RateDialog::RateDialog(UiMAnager& ui, engine::DialogController& dialogs) : ui_(ui), dialogs_(dialogs) {}

void RateDialog::open() { dialogs_.open(ui_.rateDialogue.get(), {1.1f, 1.0f, 0.3f}, true); }

void RateDialog::answer(Answer answer) {
  // beginClosing admits one answer and refuses the rest while the dialog closes. Without a dialog
  // object there is nothing to guard and the answer is carried out.
  if (engine::GameObject* rate = ui_.rateDialogue.get(); rate && !dialogs_.beginClosing(*rate, "rate answer"))
    return;
  auto* prefs = ui_.world().service<engine::PreferenceStore>();
  // NotNow and Close leave the stored key as it was.
  if (answer == Answer::Like || answer == Answer::DontLike) {
    if (prefs) prefs->setInt(kAnsweredKey, 1);
  }
  if (answer == Answer::Like) {
    if (auto* links = ui_.world().service<engine::LinkOpener>()) links->open(ui_.storePageLink);
  }
  close();
}

void RateDialog::close() {
  // Time runs again before the shrink starts, because that tween is not set to unscaled time.
  ui_.world().setTimeScale(1.0f);
  interface_sounds::button();
  // This object belongs to the UiMAnager, so the callback tests the owner before it touches any
  // member; if the owner is gone, so is this.
  engine::Ref<UiMAnager> owner(&ui_);
  auto done = [owner, this] {
    if (!owner) return;
    if (ui_.rateDialogue) {
      ui_.rateDialogue->setActive(false);
      dialogs_.setPhase(ui_.rateDialogue.get(), engine::DialogPhase::Closed);
    }
    if (ui_.gameComplete) ui_.gameComplete->levelCompleted();
  };
  auto* tweens = ui_.world().system<engine::TweenSystem>();
  // Without a dialog or tweens the hand-over happens at once, so the player still reaches the next
  // screen.
  if (!ui_.rateDialogue || !tweens) {
    done();
    return;
  }
  // One step, to half size: the completed screen follows at once.
  engine::GameObject& rate = *ui_.rateDialogue;
  // Ends tweens still running on the dialog, so that they do not compete with the shrink over its
  // scale.
  tweens->kill(rate, false);
  tweens->sequence().append(tweens->scale(rate, 0.5f, 0.3f)).appendCallback(done).setTarget(rate);
}
