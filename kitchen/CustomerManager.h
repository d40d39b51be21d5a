#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Customer;
class CustomerStayPosition;
class OrderServingScript;
class Table;

// The customer queue of a kitchen: sends pool customers to free seats, matches tapped dishes with
// the waiting customers' orders, flies dishes to them and counts combos.
class CustomerManager : public engine::Component {
 public:
  // Gives every pool customer the level's full patience.
  void setTotalTimeOfCustomer(int targetLCustomerTime);
  // Sends one pool customer to a random free seat with this order; the second argument is the
  // level's task number.
  void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int isThumbsUpTarget);
  // Serves the tapped dish to the earliest-sent waiting customer who ordered it.
  void clickedOnItem(engine::GameObject* clickedItem);
  // Flies the dish to the customer's order slot and books it on arrival.
  void serveItem(Customer* customer, int orderNumber, OrderServingScript* item);
  // A served drink counts for the drinks achievement.
  void handleAchievments(OrderServingScript* item);
  // Position in the waiting list of the waiting customer with the least patience, 10 for none.
  int isAnyCustomerWaiting();
  // The customer at that position of the waiting list gets the cupcake; `landed` learns whether he
  // took it.
  void giveCupCakeToCustomer(engine::GameObject* cupCake, int waitingCustomerNumber,
                             std::function<void(bool)> landed = {});
  // The calm-customers booster: nobody's patience drains.
  void activeHappyCustomerPowerUp();
  // The auto-serve booster reaching the customers.
  void autoServePowerUpisActive();
  // Every customer leaves without paying (level end, clock out, side target broken).
  void resetCustomer();
  // A customer whose patience ran out: the side-target event.
  void customerIsAngry(int sideTargetNumber);
  // Forwards a departure to the controller.
  void sendNextCustomer();
  // Forwards a payment to the controller.
  void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
  // Forwards a tutorial id to the controller.
  void sendIDForTutorial(const std::string& id);
  // Forwards a serve pass to the controller.
  void serveReadyItems();
  // Takes a customer off the waiting list.
  void removecustomerFromList(Customer* customer);
  // A customer or a seat has come free: sends that found none wait here until then.
  void sendWaitingCustomers();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table> table;
  engine::RoutineHandle routineHandle;                                    // unused
  std::vector<engine::Ref<CustomerStayPosition>> customerStayPosition;    // the seats
  std::vector<engine::Ref<Customer>> customer;                            // the pool
  std::vector<engine::Ref<Customer>> chooseCustomer;                      // scratch during a send
  std::vector<engine::Ref<CustomerStayPosition>> chooseCustomerPosition;  // scratch during a send
  std::vector<engine::Ref<Customer>> customerOnTableList;  // sent and not yet paid, in send order
  int comboCounter = 0;              // combo number of the last dish that reached a customer
  int Customer_Count_For_Level = 1;  // number of the next customer sent
  int angryCustomerCounter = 0;

 private:
  // A dish reached a customer still waiting for it: book it and advance the combo.
  void dishArrived(Customer& customer, int orderNumber, OrderServingScript& item);

  struct PendingSend {
    std::vector<std::string> orderIDs;
    int task = 0;
  };
  // Sends that found no free customer or no free seat, oldest first; emptied at the level end.
  std::deque<PendingSend> pendingSends_;
};
