/*
 * Exposes a seat's fields to the field visitor; the queue sets isOccupied and customerHoldingSpace
 * together when it gives the seat away.
 */
#include "kitchen/CustomerStayPosition.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"

PANQUETTE_REGISTER_COMPONENT(CustomerStayPosition);

void CustomerStayPosition::visitFields(engine::FieldVisitor& v) {
  v("customerManager", customerManager);
  v("customerHoldingSpace", customerHoldingSpace);
  v("isOccupied", isOccupied);
  v("timeToReachPosition", timeToReachPosition);
  v("timeToOutPosition", timeToOutPosition);
}
