#include "kitchen/AutoServeCustomerBoost.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "kitchen/PowerUp.h"

PANQUETTE_REGISTER_COMPONENT(AutoServeCustomerBoost);

void AutoServeCustomerBoost::start() {
  // filled in with the level flow
}

void AutoServeCustomerBoost::clickOnPowerUp() {
  // filled in with the level flow
}

void AutoServeCustomerBoost::FreeBoost() {
  // filled in with the level flow
}

void AutoServeCustomerBoost::clickOnOkButton() {
  // filled in with the level flow
}

void AutoServeCustomerBoost::boostItem() {
  // filled in with the level flow
}

void AutoServeCustomerBoost::showInformation() {
  // filled in with the level flow
}

void AutoServeCustomerBoost::clickOnCrossButtn(engine::GameObject*) {
  // filled in with the level flow
}

void AutoServeCustomerBoost::clickOnCrossButtonOfDialogue(engine::GameObject*) {
  // filled in with the level flow
}

void AutoServeCustomerBoost::unBoostItem() {
  // filled in with the level flow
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
