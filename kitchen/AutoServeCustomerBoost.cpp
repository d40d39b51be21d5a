/*
 * Runs the in-level auto-serve button from the tap to the boost being on. start reads the stock
 * and the unlock flag; a tap then leads through clickOnPowerUp to the free first use, the
 * information dialog, the buy dialog or straight to boostItem. The buy dialog's OK comes back
 * through clickOnOkButton, which relies on priceOfPowerUp and buyStatus as left by the method that
 * opened the dialog. The world's time scale is shared state: the buy dialog freezes the game once
 * it has opened, and the OK, use and overlay-closing paths set it back to 1.
 */
#include "kitchen/AutoServeCustomerBoost.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/GamePreferences.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/PowerUp.h"
#include "kitchen/Tutorial.h"

PANQUETTE_REGISTER_COMPONENT(AutoServeCustomerBoost);
PANQUETTE_REGISTER_METHOD(AutoServeCustomerBoost, clickOnPowerUp);
PANQUETTE_REGISTER_METHOD(AutoServeCustomerBoost, clickOnOkButton);
// The close methods are registered in their path-taking forms, since the plain ones need a
// GameObject pointer.
PANQUETTE_REGISTER_METHOD(AutoServeCustomerBoost, clickOnCrossButtnAt);
PANQUETTE_REGISTER_METHOD(AutoServeCustomerBoost, clickOnCrossButtonOfDialogueAt);

namespace {

SoundManager* sound() { return SoundManager::_instance.get(); }

// An unset reference is skipped, so a scene may leave the object out.
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

// The dialogs animate in real time, so a close started while the game is frozen still ends.
void openDialog(engine::GameObject* dialog, std::function<void()> opened = {}) {
  if (!dialog) return;
  // The overlay must be on for the dialog under it to show. A dialog placed directly under a root
  // has no overlay, and the root is left as it is.
  if (engine::GameObject* overlay = dialog->parent(); overlay && !overlay->isRoot()) overlay->setActive(true);
  dialog->setActive(true);
  auto* tweens = dialog->world().system<engine::TweenSystem>();
  // Without a tween system the callback runs at once, so the freeze that callers put in it still
  // happens.
  if (!tweens) {
    if (opened) opened();
    return;
  }
  // The dialog grows to 1.2 and settles at 1.0, 0.2 s each, so opened runs about 0.4 s after the
  // call.
  auto& timeline = tweens->sequence()
                       .append(tweens->scale(*dialog, 1.2f, 0.2f))
                       .append(tweens->scale(*dialog, 1.0f, 0.2f))
                       .setUnscaled()
                       .setTarget(*dialog);
  if (opened) timeline.appendCallback(std::move(opened));
}

// Plays the same 0.4 s pulse and hides the dialog only at its end. The overlay stays on unless the
// caller hides it. For a null dialog closed does not run.
void closeDialog(engine::GameObject* dialog, std::function<void()> closed = {}) {
  if (!dialog) return;
  engine::Ref<engine::GameObject> target(dialog);
  // The dialog is reached through a Ref because it may be destroyed before the animation ends.
  auto hide = [target, closed] {
    if (engine::GameObject* d = target.get()) d->setActive(false);
    if (closed) closed();
  };
  auto* tweens = dialog->world().system<engine::TweenSystem>();
  if (!tweens) {
    hide();
    return;
  }
  tweens->sequence()
      .append(tweens->scale(*dialog, 1.2f, 0.2f))
      .append(tweens->scale(*dialog, 1.0f, 0.2f))
      .appendCallback(hide)
      .setUnscaled()
      .setTarget(*dialog);
}

}  // namespace

void AutoServeCustomerBoost::start() {
  GameEconomy* economy = GameEconomy::instance.get();
  numberOfBoostAvailable = economy ? economy->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() : 0;
  // A stock of 3 shows as 3; an empty stock, or no economy object, shows as a plus sign.
  setText(textForNumberOfBoosts, numberOfBoostAvailable <= 0 ? "+" : std::to_string(numberOfBoostAvailable));

  auto& prefs = GamePreferences::of(world());
  auto* image = getComponent<engine::Image>();
  if (prefs.getInt(GameConstants::isautoServeCustomersUnlocked, 0) == 1) {
    // The flag is saved as soon as the offer is made, so a later start does not make it again.
    if (prefs.getInt(GameConstants::autoServeBoostFirstUse, 0) == 0) {
      prefs.setInt(GameConstants::autoServeBoostFirstUse, 1);
      isFreeForUse = true;
      setShown(HighlightBG, true);
      setShown(buyFreeButton, true);
      // Holds the game until the button is tapped; FreeBoost sets the scale back to 1.
      world().setTimeScale(0.0f);
    }
    isUnlocked = true;
    if (image) image->setColor(engine::Color::white());
    if (engine::GameObject* second = gameObject().child(1)) second->setActive(true);
    prefs.setInt(GameConstants::isautoServeCustomersUnlocked, 1);
  } else {
    isUnlocked = false;
    if (image) {
      image->setColor(engine::Color::clear());
      // The clear colour only hides the image; turning the raycast target off keeps it from
      // catching taps.
      image->setRaycastTarget(false);
    }
  }
}

void AutoServeCustomerBoost::clickOnPowerUp() {
  if (SoundManager* s = sound()) s->buttonSound(1.0f);
  // The free use comes first and skips the unlock, stock and gem checks below.
  if (isFreeForUse) {
    FreeBoost();
    return;
  }
  if (SoundManager* s = sound()) s->popDownSound(1.0f);
  if (!isUnlocked) {
    setText(infoText, "Unlocks at Level 18");
    showInformation();
    return;
  }
  GameEconomy* economy = GameEconomy::instance.get();
  // The count is the one start read. Both branches need isActive to be false, so once the boost is
  // on a further tap only plays the sounds.
  if (numberOfBoostAvailable <= 0 && !isActive) {
    const int gems = economy ? economy->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    if (gems < priceOfPowerUp) {
      // With a price of 10 and 7 gems this shows a need of 3.
      setText(textOfInformation, "Need " + std::to_string(priceOfPowerUp - gems));
      // buyStatus tells clickOnOkButton where to go: 1 opens the shop, 0 pays and uses the boost.
      buyStatus = 1;
      setShown(moreCoinsRequiredObject, true);
      setShown(buyGemsButton, true);
      setShown(buyBoostButton, false);
      setText(buyInfoText, "Auto Serve Cooked items! \n Out of Gems!");
    } else {
      setText(textOfInformation, "");
      setText(priceText, std::to_string(priceOfPowerUp));
      if (priceText) priceText->gameObject().setActive(true);
      buyStatus = 0;
      setShown(moreCoinsRequiredObject, false);
      setShown(buyGemsButton, false);
      setShown(buyBoostButton, true);
      setText(buyInfoText, "Auto Serve Cooked items!");
    }
    setShown(dialogueInformationPart, true);
    engine::Ref<AutoServeCustomerBoost> self(this);
    // The freeze waits until the dialog has opened, and self covers the button being destroyed
    // before then.
    openDialog(buyDialogue.get(), [self] {
      if (self) self->world().setTimeScale(0.0f);
    });
  } else if (numberOfBoostAvailable > 0 && !isActive) {
    boostItem();
  }
}

void AutoServeCustomerBoost::FreeBoost() {
  world().setTimeScale(1.0f);
  // clickOnOkButton subtracts priceOfPowerUp for this use too, so the zero price is what makes it
  // free.
  priceOfPowerUp = 0;
  isFreeForUse = false;
  setText(textOfInformation, "");
  setText(priceText, "0");
  if (priceText) priceText->gameObject().setActive(true);
  setShown(moreCoinsRequiredObject, false);
  setShown(buyGemsButton, false);
  setShown(buyBoostButton, false);
  // With 0 here OK goes on to use the boost, however few gems the player has.
  buyStatus = 0;
  setText(buyInfoText, "Auto Serve Cooked items!");
  setShown(dialogueInformationPart, true);
  engine::Ref<AutoServeCustomerBoost> self(this);
  openDialog(buyDialogue.get(), [self] {
    if (self) self->world().setTimeScale(0.0f);
  });
  if (SoundManager* s = sound()) s->powerUpActiveSound(1.0f);
}

void AutoServeCustomerBoost::clickOnOkButton() {
  world().setTimeScale(1.0f);
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  // The closing callback also hides the information part and the price, which the next opening
  // turns on again as needed.
  clickOnCrossButtn(buyDialogue.get());
  // With too few gems nothing is charged or switched on, and the shop opens instead.
  if (buyStatus == 1) {
    openDialog(shopDialogue.get());
    return;
  }
  if (GameEconomy* economy = GameEconomy::instance.get())
    economy->SUBTRACT_TOTAL_GEMS_OF_GAME(priceOfPowerUp);
  if (SoundManager* s = sound()) s->powerUpActiveSound(1.0f);
  boostItem();
  setShown(HighlightBG, false);
  // clickOnCrossButtn hides only the dialog, so the overlay is turned off here, without waiting
  // for the animation.
  if (buyDialogue) {
    if (engine::GameObject* overlay = buyDialogue->parent(); overlay && !overlay->isRoot())
      overlay->setActive(false);
  }
}

void AutoServeCustomerBoost::boostItem() {
  world().setTimeScale(1.0f);
  GameEconomy* economy = GameEconomy::instance.get();
  // A use paid in gems arrives with an empty stock, and this test keeps the stock from going below
  // zero: 3 becomes 2, 0 stays 0.
  if (economy && economy->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() > 0) {
    economy->SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(1);
  }
  isActive = true;
  if (powerUp) powerUp->autoServePowerUpisActive();
  // Child 1 is the one start shows on an unlocked button; using the boost swaps it for child 0.
  if (engine::GameObject* first = gameObject().child(0)) first->setActive(true);
  if (engine::GameObject* second = gameObject().child(1)) second->setActive(false);
}

void AutoServeCustomerBoost::showInformation() {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
  openDialog(infoDialogue.get());
}

// Leaves the time scale alone; clickOnOkButton has already set it to 1 before calling this.
void AutoServeCustomerBoost::clickOnCrossButtn(engine::GameObject* dialog) {
  if (SoundManager* s = sound()) {
    s->buttonSound(1.0f);
    s->popDownSound(1.0f);
  }
  engine::Ref<AutoServeCustomerBoost> self(this);
  closeDialog(dialog, [self] {
    if (!self) return;
    setShown(self->dialogueInformationPart, false);
    if (self->priceText) self->priceText->gameObject().setActive(false);
  });
}

// The game resumes at once, while the overlay stays until the closing animation has ended.
void AutoServeCustomerBoost::clickOnCrossButtonOfDialogue(engine::GameObject* dialog) {
  world().setTimeScale(1.0f);
  if (SoundManager* s = sound()) {
    s->buttonSound(1.0f);
    s->popDownSound(1.0f);
  }
  engine::Ref<engine::GameObject> target(dialog);
  closeDialog(dialog, [target] {
    if (engine::GameObject* d = target.get()) {
      if (engine::GameObject* overlay = d->parent(); overlay && !overlay->isRoot()) overlay->setActive(false);
    }
  });
}

void AutoServeCustomerBoost::clickOnCrossButtnAt(const std::string& dialogPath) {
  engine::GameObject* dialog = world().find(dialogPath);
  // A wrong path is logged and passed on as null, which closeDialog ignores; the sounds still
  // play.
  if (!dialog) engine::logError("AutoServeCustomerBoost: no dialog at ", dialogPath);
  clickOnCrossButtn(dialog);
}

void AutoServeCustomerBoost::clickOnCrossButtonOfDialogueAt(const std::string& dialogPath) {
  engine::GameObject* dialog = world().find(dialogPath);
  // With a wrong path the game still resumes, since the time scale is set before the dialog is
  // used.
  if (!dialog) engine::logError("AutoServeCustomerBoost: no dialog at ", dialogPath);
  clickOnCrossButtonOfDialogue(dialog);
}

// Clears the saved flag along with isActive, as the saved one would outlive this component.
void AutoServeCustomerBoost::unBoostItem() {
  isActive = false;
  GamePreferences::of(world()).setInt(GameConstants::autoServeCustomers, 0);
  setShown(Particles, false);
}

void AutoServeCustomerBoost::visitFields(engine::FieldVisitor& v) {
  v("powerUp", powerUp);
  v("infoDialogue", infoDialogue);
  v("buyDialogue", buyDialogue);
  v("shopDialogue", shopDialogue);
  v("buyGemsButton", buyGemsButton);
  v("buyBoostButton", buyBoostButton);
  v("buyFreeButton", buyFreeButton);
  v("moreCoinsRequiredObject", moreCoinsRequiredObject);
  v("dialogueInformationPart", dialogueInformationPart);
  v("priceOfPowerUp", priceOfPowerUp);
  v("infoText", infoText);
  v("buyInfoText", buyInfoText);
  v("priceText", priceText);
  v("textOfInformation", textOfInformation);
  v("textForNumberOfBoosts", textForNumberOfBoosts);
  v("isUnlocked", isUnlocked);
  v("isActive", isActive);
  v("buyStatus", buyStatus);
  v("numberOfBoostAvailable", numberOfBoostAvailable);
  v("Particles", Particles);
  v("HighlightBG", HighlightBG);
  v("isFreeForUse", isFreeForUse);
}
