/*
 * Routes the base class's four required hooks through the queue, which passes each on to its
 * table; without a queue the call is dropped.
 */
#include "kitchen/Customer_table4.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/CustomerManager.h"

PANQUETTE_REGISTER_COMPONENT(Customer_table4);

// The level goes unused because the queue has its own table.
void Customer_table4::sendTutorialId(Table& /*level*/, const std::string& dish) {
  if (customerManager) customerManager->sendIDForTutorial(dish);
}

void Customer_table4::bookPayment(int reward, int dishes, bool angry) {
  if (CustomerManager* queue = customerManager.get()) queue->getAndSetTargetesThing(reward, dishes, angry);
}

void Customer_table4::reportCustomerLeft() {
  if (CustomerManager* queue = customerManager.get()) queue->sendNextCustomer();
}

void Customer_table4::askForServePass() {
  if (customerManager) customerManager->serveReadyItems();
}
