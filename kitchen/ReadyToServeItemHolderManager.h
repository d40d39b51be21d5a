#pragma once

#include <vector>

#include "engine/core/Component.h"

class ReadyToServeItemHolder;

// Puts finished dishes into the first free, unlocked holder of their kind and routes toppings to
// the desserts waiting in holders.
class ReadyToServeItemHolderManager : public engine::Component {
 public:
  // Lets every holder unlock itself.
  virtual void upgradeHolders();
  // A finished dish goes to the first free unlocked holder of its kind, or is destroyed.
  virtual void sendReadyToServeItemOnPosition(engine::GameObject* item);
  // A restaurant-2 glass has been filled; restaurant 2 handles it.
  virtual void glassFilled();

  // A topping goes to the first ice cream in a holder that has none yet, or is destroyed.
  void placeItemInIceCream(engine::GameObject* item);
  // A topping goes to the first pie in a holder with its slot free, or is destroyed.
  void placeItemInPie(engine::GameObject* item);

  void visitFields(engine::FieldVisitor& v) override;

  std::vector<engine::Ref<ReadyToServeItemHolder>> readyToServeHolder;

 private:
  // A holder of the list already has the dish (moving in or resting).
  bool isHeld(const engine::GameObject& item) const;
};
