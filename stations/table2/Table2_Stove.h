#pragma once

#include "stations/ChainStove.h"

class Table2_StoveManager;

// Restaurant 2's stove base: the cook-then-burn chain of the lobster and octopus stoves, its timer
// growing to 0.8 and settling at 0.7.
class Table2_Stove : public ChainStove {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2_StoveManager> stoveManager;

 protected:
  DialScales dialScales() const override { return {{0.8f, 0.8f}, {0.7f, 0.7f}}; }
  StoveManager* manager() const override;
};
