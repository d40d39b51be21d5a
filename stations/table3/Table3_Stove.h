#pragma once

#include "stations/ChainStove.h"

class Table3_StoveManager;

// Restaurant 3's stove base: the cook-then-burn chain the fryer runs as it is and the soup stove in
// two phases, its timer growing to 0.8 and settling at 0.7, drawn over the item.
class Table3_Stove : public ChainStove {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3_StoveManager> stoveManager;

 protected:
  DialScales dialScales() const override { return {{0.8f, 0.8f}, {0.7f, 0.7f}}; }
  bool timerOnTop() const override { return true; }
  StoveManager* manager() const override;
};
