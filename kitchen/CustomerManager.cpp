#include "kitchen/CustomerManager.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerStayPosition.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(CustomerManager);

void CustomerManager::setTotalTimeOfCustomer(int) {
  // filled in with the level flow
}

void CustomerManager::sendCustomerWithOrder(const std::vector<std::string>&, int) {
  // filled in with the level flow
}

void CustomerManager::clickedOnItem(engine::GameObject*) {
  // filled in with the level flow
}

void CustomerManager::serveItem(Customer*, int, OrderServingScript*) {
  // filled in with the level flow
}

void CustomerManager::handleAchievments(OrderServingScript*) {
  // filled in with the level flow
}

int CustomerManager::isAnyCustomerWaiting() {
  // filled in with the level flow
  return 10;
}

void CustomerManager::giveCupCakeToCustomer(engine::GameObject*, int) {
  // filled in with the level flow
}

void CustomerManager::activeHappyCustomerPowerUp() {
  // filled in with the level flow
}

void CustomerManager::autoServePowerUpisActive() {
  // filled in with the level flow
}

void CustomerManager::resetCustomer() {
  // filled in with the level flow
}

void CustomerManager::customerIsAngry(int) {
  // filled in with the level flow
}

void CustomerManager::sendNextCustomer() {
  // filled in with the level flow
}

void CustomerManager::getAndSetTargetesThing(int, int, bool) {
  // filled in with the level flow
}

void CustomerManager::sendIDForTutorial(const std::string&) {
  // filled in with the level flow
}

void CustomerManager::serveReadyItems() {
  // filled in with the level flow
}

void CustomerManager::removecustomerFromList(Customer*) {
  // filled in with the level flow
}

void CustomerManager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("customerStayPosition", customerStayPosition);
  v("customer", customer);
  v("chooseCustomer", chooseCustomer);
  v("chooseCustomerPosition", chooseCustomerPosition);
  v("customerOnTableList", customerOnTableList);
  v("comboCounter", comboCounter);
  v("Customer_Count_For_Level", Customer_Count_For_Level);
  v("angryCustomerCounter", angryCustomerCounter);
}
