#include "kitchen/Customer_table4.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerStayPosition.h"

PANQUETTE_REGISTER_COMPONENT(Customer_table4);

void Customer_table4::sendCustomerWithOrder(const std::vector<std::string>&, int) {
  // filled in with the level flow
}

void Customer_table4::resetThing() {
  // filled in with the level flow
}

void Customer_table4::openOrderBox() {
  // filled in with the level flow
}

void Customer_table4::loadOrders() {
  // filled in with the level flow
}

engine::Routine Customer_table4::startTimerOfCustomer() {
  // filled in with the level flow
  co_return;
}

void Customer_table4::gotFood(int) {
  // filled in with the level flow
}

void Customer_table4::showComboText(int, int) {
  // filled in with the level flow
}

void Customer_table4::collectReward() {
  // filled in with the level flow
}

void Customer_table4::quitCustomer() {
  // filled in with the level flow
}

void Customer_table4::offPatienceBar() {
  // filled in with the level flow
}

void Customer_table4::happySound() {
  // filled in with the level flow
}

void Customer_table4::angrySound() {
  // filled in with the level flow
}

void Customer_table4::waitSound() {
  // filled in with the level flow
}

void Customer_table4::sendNextCustomer() {
  // filled in with the level flow
}

void Customer_table4::giveCupCakeToCustomer(engine::GameObject*) {
  // filled in with the level flow
}

void Customer_table4::refreshCustomer() {
  // filled in with the level flow
}

void Customer_table4::resetCustomer() {
  // filled in with the level flow
}

void Customer_table4::stopTimer() {
  // filled in with the level flow
}

void Customer_table4::checkIfIsAutoServe() {
  // filled in with the level flow
}

void Customer_table4::autoServePowerUpisActive() {
  // filled in with the level flow
}

void Customer_table4::setTimeOfCustomer(int) {
  // filled in with the level flow
}

void Customer_table4::removeIdFromList(const std::string&) {
  // filled in with the level flow
}

void Customer_table4::getDishesAndSet() {
  // filled in with the level flow
}

void Customer_table4::visitFields(engine::FieldVisitor& v) {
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
  v("noAngryMode", noAngryMode);
}
