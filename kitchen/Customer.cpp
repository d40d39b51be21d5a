#include "kitchen/Customer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerStayPosition.h"

PANQUETTE_REGISTER_COMPONENT(Customer);

void Customer::sendCustomerWithOrder(const std::vector<std::string>&, int) {
  // filled in with the level flow
}

void Customer::resetThing() {
  // filled in with the level flow
}

void Customer::openOrderBox() {
  // filled in with the level flow
}

void Customer::loadOrders() {
  // filled in with the level flow
}

engine::Routine Customer::startTimerOfCustomer() {
  // filled in with the level flow
  co_return;
}

void Customer::gotFood(int) {
  // filled in with the level flow
}

void Customer::showComboText(int, int) {
  // filled in with the level flow
}

void Customer::collectReward() {
  // filled in with the level flow
}

void Customer::quitCustomer() {
  // filled in with the level flow
}

void Customer::offPatienceBar() {
  // filled in with the level flow
}

void Customer::happySound() {
  // filled in with the level flow
}

void Customer::angrySound() {
  // filled in with the level flow
}

void Customer::waitSound() {
  // filled in with the level flow
}

void Customer::sendNextCustomer() {
  // filled in with the level flow
}

void Customer::giveCupCakeToCustomer(engine::GameObject*) {
  // filled in with the level flow
}

void Customer::refreshCustomer() {
  // filled in with the level flow
}

void Customer::resetCustomer() {
  // filled in with the level flow
}

void Customer::stopTimer() {
  // filled in with the level flow
}

void Customer::checkIfIsAutoServe() {
  // filled in with the level flow
}

void Customer::autoServePowerUpisActive() {
  // filled in with the level flow
}

void Customer::setTimeOfCustomer(int) {
  // filled in with the level flow
}

void Customer::removeIdFromList(const std::string&) {
  // filled in with the level flow
}

void Customer::getDishesAndSet() {
  // filled in with the level flow
}

void Customer::visitFields(engine::FieldVisitor& v) {
  v("customerManager", customerManager);
  v("customerStayPosition", customerStayPosition);
  v("orderBox", orderBox);
  v("orders", orders);
  v("coinsParticles", coinsParticles);
  v("body", body);
  v("positionsOfCustomer", positionsOfCustomer);
  v("positionsOfMoveTargetImages", positionsOfMoveTargetImages);
  v("textPositions", textPositions);
  v("ordersPositions", ordersPositions);
  v("patienceBar", patienceBar);
  v("targetedImage", targetedImage);
  v("coinsText", coinsText);
  v("coinsCollectText", coinsCollectText);
  v("patienceBars", patienceBars);
  v("imagesOfTarget", imagesOfTarget);
  v("bodySprites", bodySprites);
  v("isAutoServeOn", isAutoServeOn);
  v("isOnRight", isOnRight);
  v("orderID", orderID);
  v("timeOfCustomer", timeOfCustomer);
  v("isTimeOut", isTimeOut);
  v("isWaiting", isWaiting);
  v("isSent", isSent);
  v("isAngery", isAngery);
  v("isMan", isMan);
  v("rewardOfItems", rewardOfItems);
  v("targetedNumber", targetedNumber);
  v("dishesServed", dishesServed);
  v("totalTime", totalTime);
  v("scale", scale);
  v("Customer_Number", Customer_Number);
  v("noAngryMode", noAngryMode);
}
