#pragma once

#include "kitchen/StoveManager.h"

// Restaurant 3's stove routing: empanadas to a free fryer, a soup mixture to an empty soup stove,
// corn, tomato and chicken into a cooked mixture. A chicken no soup takes stays on its holder.
class Table3_StoveManager : public StoveManager {
 public:
  void placeItemOnStove(engine::GameObject* item) override;
};
