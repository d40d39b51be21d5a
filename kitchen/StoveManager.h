#pragma once

#include <vector>

#include "engine/core/Component.h"

class Stove;
class Table;

// Gives raw copies to the first free, unlocked stove of their kind and fans boosters out to the
// stoves.
class StoveManager : public engine::Component {
 public:
  // Puts the copy on the first free unlocked stove of its kind, or destroys it.
  virtual void placeItemOnStove(engine::GameObject* item);
  // The no-burn booster: no stove lets food burn.
  virtual void noBurntPowerUp();
  // The instant-cook booster: every stove cooks in 0 s.
  virtual void activeInstantCooking();
  // Lets every stove unlock itself and read its times.
  virtual void upgradeStoves();
  // Reports a burnt item (the side-target event).
  virtual void itemIsBurnt(int number);
  // Frees every stove.
  virtual void doFreeStoves();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table> table;
  std::vector<engine::Ref<Stove>> stoves;

 private:
  // The item already cooks on a stove (its own link, or a stove of this list holds it).
  bool isOnAStove(const engine::GameObject& item) const;
};
