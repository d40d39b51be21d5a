#pragma once

#include "stations/ChainStove.h"

class Table1_StoveManager;

// Restaurant 1's stove base: the cook-then-burn chain, its timer growing to 0.8 and settling at
// 0.7 over the grill.
class Table1_Stove : public ChainStove {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table1_StoveManager> stoveManager;

 protected:
  DialScales dialScales() const override { return {{0.8f, 0.8f}, {0.7f, 0.7f}}; }
  bool timerOnTop() const override { return true; }
  StoveManager* manager() const override;
  void logCooked() const override;
};
