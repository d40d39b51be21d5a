#pragma once

#include <cstddef>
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

  // True while the dish is taken by this holder: on its way in or resting on it, until the holder
  // is free again.
  bool holds(const engine::GameObject& item) const;

 private:
  // One leg of the move, to positionOfItem[point]; after the last the dish settles on the holder.
  void leg(engine::GameObject& item, std::size_t point);
  void settle(engine::GameObject& item);
  // False once the dish has left the move (served, trashed) or the holder was freed meanwhile.
  bool moveGoesOn(const engine::GameObject& item) const;

  engine::Ref<engine::GameObject> placedItem_;
};
