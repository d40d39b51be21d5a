#pragma once

#include "kitchen/ReadyToServeItems.h"

// An ice cream from the ice-cream oven.
class Table3_Ice_Cream : public ReadyToServeItems {
 public:
  // Puts the one topping on the ice cream.
  void addAdon(engine::GameObject* item);

  void visitFields(engine::FieldVisitor& v) override;

  bool isAdOnAdded = false;  // the topping is on
};
