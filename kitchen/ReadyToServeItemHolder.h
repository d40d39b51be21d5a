#pragma once

#include <vector>

#include "engine/core/Component.h"

// A slot where a ready dish waits to be served.
class ReadyToServeItemHolder : public engine::Component {
 public:
  // Takes the dish: it flies to the approach point, then to its resting point.
  virtual void placeItemOnPosition(engine::GameObject* item);
  // Shows the holder and makes it free and unlocked.
  virtual void upgradeHolders();

  void visitFields(engine::FieldVisitor& v) override;

  bool isFree = false;
  bool isLocked = false;
  int unlockNumber = 0;                                         // machine level at which the holder unlocks
  float reachingTime = 0.0f;                                    // seconds of each leg of the move
  std::vector<engine::Ref<engine::GameObject>> positionOfItem;  // [0] approach, [1] rest
};
