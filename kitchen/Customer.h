#pragma once

#include <string>

#include "kitchen/CustomerBase.h"

// One pooled customer: walks to a seat, shows an order of one to three dishes, waits with a
// draining patience bar, receives dishes, pays for what it got and walks out. Routes through the
// level controller.
class Customer : public CustomerBase {
 public:
  // Each send starts a new visit; the tween and dish callbacks of an earlier one compare it and
  // stand down.
  using CustomerBase::visitNumber;
  // Paying has begun in this visit: no more dishes or cupcakes reach him.
  using CustomerBase::isPaying;

  int Customer_Number = 0;  // send number within the scene

 protected:
  void sendTutorialId(Table& level, const std::string& dish) override;
  void bookPayment(int reward, int dishes, bool angry) override;
  void reportCustomerLeft() override;
  void askForServePass() override;
  // The tutorial's taps come back on with the order.
  void onOrderBoxOpened() override;
  // A cup dish shows one tilted icon.
  bool endsSlotAfter(const std::string& dish, engine::GameObject& icon) override;
  // Leaves the queue's list of customers at the table.
  void onPaymentBegun() override;
  // The walk-out analytics event.
  void onWalkedOut() override;
  void visitOwnFields(engine::FieldVisitor& v) override;
};
