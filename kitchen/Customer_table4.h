#pragma once

#include <string>

#include "kitchen/CustomerBase.h"

// An older variant of Customer that forwards its calls through the queue; the queue's pool holds
// Customer objects only, so no level uses it.
class Customer_table4 : public CustomerBase {
 protected:
  void sendTutorialId(Table& level, const std::string& dish) override;
  void bookPayment(int reward, int dishes, bool angry) override;
  void reportCustomerLeft() override;
  void askForServePass() override;
};
