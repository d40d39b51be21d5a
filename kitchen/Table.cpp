#include "kitchen/Table.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/Dustbin.h"
#include "kitchen/ItemManager.h"
#include "kitchen/MakerManager.h"
#include "kitchen/PlateManager.h"
#include "kitchen/PowerUp.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/StoveManager.h"
#include "kitchen/UiMAnager.h"

PANQUETTE_REGISTER_COMPONENT(Table);

void Table::UpgradeAllItems() {
  // filled in with the level flow
}

void Table::sendReadyToServeItemOnPosition(engine::GameObject*) {
  // filled in with the level flow
}

void Table::assignMeatToStove(engine::GameObject*) {
  // filled in with the level flow
}

void Table::placeMeatInPLate(engine::GameObject*) {
  // filled in with the level flow
}

int Table::isAnyCustomerWaiting() {
  // filled in with the level flow
  return 10;
}

void Table::giveCupCakeToCustomer(engine::GameObject*, int) {
  // filled in with the level flow
}

void Table::trashItem(engine::GameObject*) {
  // filled in with the level flow
}

void Table::sendNextCustomer() {
  // filled in with the level flow
}

void Table::commonThingsOnGameComplete() {
  // filled in with the level flow
}

void Table::glassFilled() {}

void Table::setSideTargetStatus(int) {
  // filled in with the level flow
}

void Table::getAndSetTargetesThing(int, int, bool) {
  // filled in with the level flow
}

void Table::autoServePowerUpisActive() {
  // filled in with the level flow
}

void Table::serveReadyItems() {
  // filled in with the level flow
}

void Table::sendIDForTutorial(const std::string&) {
  // filled in with the level flow
}

void Table::showCoins() {
  // filled in with the level flow
}

void Table::showGems() {
  // filled in with the level flow
}

int Table::adComboCoins(int) {
  // filled in with the level flow
  return 0;
}

void Table::clickedOnItemForServing(engine::GameObject*) {
  // filled in with the level flow
}

void Table::placeItemsInPlate(engine::GameObject*) {
  // filled in with the level flow
}

void Table::placeCucumberInCucumberPlate(engine::GameObject*) {
  // filled in with the level flow
}

void Table::placeCucumberInPlate(engine::GameObject*) {
  // filled in with the level flow
}

void Table::placeItemInIceCream(engine::GameObject*) {
  // filled in with the level flow
}

void Table::placeItemInPie(engine::GameObject*) {
  // filled in with the level flow
}

void Table::changeScene(const std::string&) {
  // filled in with the level flow
}

void Table::resetBoosts() {
  // filled in with the level flow
}

void Table::clickOnAdButton() {
  // filled in with the level flow
}

int Table::getComboCoins() {
  // filled in with the level flow
  return 0;
}

void Table::activePowerUp(int) {
  // filled in with the level flow
}

void Table::startSendCustomers() {
  // filled in with the level flow
}

int Table::prepareExtraCustomers() {
  // filled in with the level flow
  return 0;
}

void Table::timeEndOfLevel() {
  // filled in with the level flow
}

void Table::start() {
  // filled in with the level flow
}

void Table::playGame() {
  // filled in with the level flow
}

engine::Routine Table::startTutorial() {
  // filled in with the level flow
  co_return;
}

engine::Routine Table::startSendingCustomer() {
  // filled in with the level flow
  co_return;
}

void Table::commonThingsOnCustomerSend() {
  // filled in with the level flow
}

void Table::sendCutomer() {
  // filled in with the level flow
}

void Table::prePareOrder() {
  // filled in with the level flow
}

engine::Routine Table::commonThingsOnGameComplete(float) {
  // filled in with the level flow
  co_return;
}

void Table::doLevelFailOrShowWarningdialogue() {
  // filled in with the level flow
}

void Table::levelCompleted() {
  // filled in with the level flow
}

engine::Routine Table::doGameComplete() {
  // filled in with the level flow
  co_return;
}

engine::Routine Table::waitForCustomerGone() {
  // filled in with the level flow
  co_return;
}

void Table::doOffClicksOfObjectsForTutorial() {
  // filled in with the level flow
}

void Table::visitFields(engine::FieldVisitor& v) {
  v("plateManager", plateManager);
  v("stoveManager", stoveManager);
  v("customerManager", customerManager);
  v("itemManager", itemManager);
  v("readyToServeItemHolderManager", readyToServeItemHolderManager);
  v("uiManager", uiManager);
  v("makerManager", makerManager);
  v("dustbin", dustbin);
  v("AnimationButton", AnimationButton);
  v("unlockItemsbyLevel", unlockItemsbyLevel);
  v("powerUps", powerUps);
  v("idsOfOrders", idsOfOrders);
  v("serveDishes", serveDishes);
  v("thumbsUp", thumbsUp);
  v("currentCoins", currentCoins);
  v("totalCustomersOfLevel", totalCustomersOfLevel);
  v("customerCounter", customerCounter);
  v("customersInOut", customersInOut);
  v("levelNumber", levelNumber);
  v("tutorialLevel", tutorialLevel);
  v("unlockItemTutorialLevels", unlockItemTutorialLevels);
  v("subLevelNumber", subLevelNumber);
  v("targetLTime", targetLTime);
  v("targetLDishes", targetLDishes);
  v("targetLThumbsUp", targetLThumbsUp);
  v("targetLCoins", targetLCoins);
  v("targetLKeys", targetLKeys);
  v("targetLCustomerTime", targetLCustomerTime);
  v("sideTarget", sideTarget);
  v("warningNumber", warningNumber);
  v("gpNumber", gpNumber);
  v("unlockItemNumber", unlockItemNumber);
  v("unlockItemCounter", unlockItemCounter);
  v("currentTask", currentTask);
  v("isTimeOut", isTimeOut);
  v("isGameCompleted", isGameCompleted);
  v("isUnlockItemTutorial", isUnlockItemTutorial);
  v("isFirstLevelTutorial", isFirstLevelTutorial);
  v("isFourCustomersSent", isFourCustomersSent);
  v("isSucceeded", isSucceeded);
  v("doubleCoinsOn", doubleCoinsOn);
  v("sideTargetStatus", sideTargetStatus);
}
