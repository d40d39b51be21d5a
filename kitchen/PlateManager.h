#pragma once

#include <vector>

#include "engine/core/Component.h"

class Plate;
class Table;

// Gives cooked items, add-ons and cucumber slices to the first plate that can take them, as the
// restaurants' rows say (StationRoutes), sends tapped plates to the customers and fans requests out
// to the plates.
class PlateManager : public engine::Component {
 public:
  // A tapped plate goes to the customers' serve match.
  virtual void clickedOnPlate(engine::GameObject* plate);
  // Lets every plate unlock itself.
  virtual void upgradePlates();
  // A cooked item goes to the first empty unlocked plate of its kind; none: it stays on its stove.
  virtual void placeCookingItemInPlate(engine::GameObject* item);
  // Restaurant 3 lays empanadas its own way.
  virtual void placeEmpanadaInPlate(engine::GameObject* empanada);
  // An add-on copy goes to the first plate that takes it (its slot free, the slots its row needs
  // filled, the ones it excludes empty), or is destroyed.
  virtual void adAdOn(engine::GameObject* item);
  // Reports a dish thrown away (the side-target event).
  virtual void itemIsInBin(int number);
  // Empties every plate.
  virtual void doFreePlates();
  // The auto-serve booster reaching the plates.
  virtual void autoServePowerUpisActive();
  // Asks every plate to serve itself if auto-serve is on.
  virtual void serveReadyItems();
  // Sends a dish to the dustbin.
  virtual void trashItem(engine::GameObject* item);

  // A whole cucumber's slice goes to the first free place of a slice tray, or is destroyed.
  void placeCucumberInCucumberPlate(engine::GameObject* cucumber);
  // A slice from the tray goes to the first octopus plate with slot 1 free; none: it stays.
  void placeCucumberInPlate(engine::GameObject* item);

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table> table;
  std::vector<engine::Ref<Plate>> plates;

 private:
  // The item already lies on a plate (handing it on would take it off that plate).
  bool isOnAPlate(const engine::GameObject& item) const;
};
