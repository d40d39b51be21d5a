#pragma once

#include "kitchen/ReadyToServeItemHolderManager.h"

// Restaurant 4's holder manager: a finished coffee goes to the first free, unlocked coffee holder
// of its list, or is destroyed.
class Table4_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
 public:
  void sendReadyToServeItemOnPosition(engine::GameObject* item) override;
};
