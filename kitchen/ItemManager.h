#pragma once

#include <vector>

#include "engine/core/Component.h"

class Item;
class Table;

// Routes the ingredients the player taps to the level: raw copies to a stove, cooked items and
// add-ons to a plate, burnt items to the bin.
class ItemManager : public engine::Component {
 public:
  // Lets every ingredient read its upgrade level, sprites and price.
  virtual void upgradeItems();
  // A raw copy goes to a free stove of its kind.
  virtual void assignMeatToStove(engine::GameObject* item);
  // A cooked item goes to a free plate of its kind.
  virtual void placeMeatInPlate(engine::GameObject* meat);
  // Reports an item thrown away (the side-target event).
  virtual void itemIsInBin(int number);
  // The instant-cook booster reaching the ingredients.
  virtual void instantCookPowerUp();
  // The same as instantCookPowerUp.
  virtual void activeInstantCooking();
  // An add-on copy goes to a plate with a free slot for it.
  virtual void placeItemInPlate(engine::GameObject* item);
  // Sends an item to the dustbin.
  virtual void trashItem(engine::GameObject* item);

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table> table;
  std::vector<engine::Ref<Item>> items;

 private:
  // The level controller, or null with an error line naming the operation.
  Table* level(const char* operation) const;
};
