#pragma once

#include "engine/core/Component.h"

class Customer;
class CustomerManager;

// A seat for one customer.
class CustomerStayPosition : public engine::Component {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<CustomerManager> customerManager;
  engine::Ref<Customer> customerHoldingSpace;  // the customer holding the seat
  bool isOccupied = false;
  float timeToReachPosition = 0.0f;  // seconds of the walk to this seat
  float timeToOutPosition = 0.0f;    // seconds of the walk out from it
};
