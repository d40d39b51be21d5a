#include "kitchen/UiMAnager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/Combo.h"
#include "kitchen/GameComplete.h"
#include "kitchen/Table.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"

PANQUETTE_REGISTER_COMPONENT(UiMAnager);

void UiMAnager::runClock() {
  // filled in with the kitchen interface
}

void UiMAnager::setTargetIconAndTextForCustomerOrTime(int, int) {
  // filled in with the kitchen interface
}

void UiMAnager::stopTimer() {
  // filled in with the kitchen interface
}

void UiMAnager::setTotalTarget(int, int, int) {
  // filled in with the kitchen interface
}

void UiMAnager::descreaseCustomerCounter() {
  // filled in with the kitchen interface
}

void UiMAnager::updateTargetedBar(int) {
  // filled in with the kitchen interface
}

void UiMAnager::timeEndOfLevel() {
  // filled in with the kitchen interface
}

void UiMAnager::addSecondsTime() {
  // filled in with the kitchen interface
}

void UiMAnager::decreaseCustomer() {
  // filled in with the kitchen interface
}

int UiMAnager::adComboCoins(int) {
  // filled in with the kitchen interface
  return 0;
}

int UiMAnager::getComboCoins() {
  // filled in with the kitchen interface
  return 0;
}

void UiMAnager::showGems() {
  // filled in with the kitchen interface
}

void UiMAnager::showCoins() {
  // filled in with the kitchen interface
}

void UiMAnager::showGemsAndCoins() {
  // filled in with the kitchen interface
}

void UiMAnager::enableTopUI() {
  // filled in with the kitchen interface
}

void UiMAnager::disableTopUI() {
  // filled in with the kitchen interface
}

void UiMAnager::completeLevel() {
  // filled in with the kitchen interface
}

void UiMAnager::failLevel() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnPauseButton() {
  // filled in with the kitchen interface
}

void UiMAnager::ShowPausePanel() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnContineuButton(engine::GameObject*) {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnExitButton() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnRestartButton() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnYesEnergyButton() {
  // filled in with the kitchen interface
}

void UiMAnager::loadScene(const std::string&) {
  // filled in with the kitchen interface
}

engine::Routine UiMAnager::LoadingAnimCompleted() {
  // filled in with the kitchen interface
  co_return;
}

engine::Routine UiMAnager::showTips() {
  // filled in with the kitchen interface
  co_return;
}

engine::Routine UiMAnager::Load(int) {
  // filled in with the kitchen interface
  co_return;
}

void UiMAnager::callRateDialogue() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnLikeButton() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnDontLikeButton() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnNotNow() {
  // filled in with the kitchen interface
}

void UiMAnager::commonThingsOnRateDialogue() {
  // filled in with the kitchen interface
}

void UiMAnager::openShopDialogue() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnCrossButtonOfShop() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnCrossBtnOfDialogue(engine::GameObject*) {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnCrossBtnOfExitDialogue(engine::GameObject*) {
  // filled in with the kitchen interface
}

void UiMAnager::ShowADConsentDialogue() {
  // filled in with the kitchen interface
}

void UiMAnager::CloseAdConsentDialogue() {
  // filled in with the kitchen interface
}

void UiMAnager::DoNotTrashItem() {
  // filled in with the kitchen interface
}

void UiMAnager::closetrashTutorial() {
  // filled in with the kitchen interface
}

void UiMAnager::showWarningDialogue() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnNoButtonOdWarningDialogue() {
  // filled in with the kitchen interface
}

void UiMAnager::ShowAd() {
  // filled in with the kitchen interface
}

void UiMAnager::OnClickReward() {
  // filled in with the kitchen interface
}

void UiMAnager::clickOnBuyButtonOfWarningDialogue() {
  // filled in with the kitchen interface
}

void UiMAnager::UseExtraTimeBooster() {
  // filled in with the kitchen interface
}

void UiMAnager::UseExtraCustomerBooster() {
  // filled in with the kitchen interface
}

void UiMAnager::CommonThingsWarningDialogue() {
  // filled in with the kitchen interface
}

void UiMAnager::awake() {
  // filled in with the kitchen interface
}

void UiMAnager::start() {
  // filled in with the kitchen interface
}

void UiMAnager::update() {
  // filled in with the kitchen interface
}

void UiMAnager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("gamePlayUI", gamePlayUI);
  v("pauseDialogue", pauseDialogue);
  v("energyDialogue", energyDialogue);
  v("rateDialogue", rateDialogue);
  v("shopDialogue", shopDialogue);
  v("loading", loading);
  v("fillLoadingImage", fillLoadingImage);
  v("tips", tips);
  v("tipsText", tipsText);
  v("levelNumberOnPauseDialogue", levelNumberOnPauseDialogue);
  v("textForGems", textForGems);
  v("textForCoins", textForCoins);
  v("targetedScript", targetedScript);
  v("timerOrCustomer", timerOrCustomer);
  v("combo", combo);
  v("gameComplete", gameComplete);
  v("AdConsentDialogue", AdConsentDialogue);
  v("trash_tutorial", trash_tutorial);
  v("isEscapedPressed", isEscapedPressed);
  v("_ClearToRestart", _ClearToRestart);
  v("warningDialogue", warningDialogue);
  v("warningHeading", warningHeading);
  v("warningdialogueText", warningdialogueText);
  v("imageOfAlertDialogue", imageOfAlertDialogue);
  v("iconOfAlertDialogue", iconOfAlertDialogue);
  v("priceOfWarningDialogue", priceOfWarningDialogue);
  v("randomGemNumber", randomGemNumber);
  v("shopStatus", shopStatus);
  v("isWarningDialogueClicked", isWarningDialogueClicked);
  v("warningDialogueCounter", warningDialogueCounter);
  v("noRewardPrefab", noRewardPrefab);
  v("freeButton", freeButton);
  v("remainingImg", remainingImg);
  v("proceedbtnogwarningfialogue", proceedbtnogwarningfialogue);
  v("_button", _button);
}
