#pragma once

#include <string>

#include "kitchen/OrderServingScript.h"

// A plate that takes a cooked main item and up to five add-ons, works out its dish id and price,
// and goes home empty after it is served or trashed.
class Plate : public OrderServingScript {
 public:
  // A plate is served through its plate manager, not by its own tap.
  void onTap(const engine::TapEvent& event) override;
  // Served or trashed: the plate resets itself.
  void onServingAction() override;

  // Reads the restaurant's plate count and unlocks the plate when it is reached.
  virtual void upgradeItems();
  // Lays a cooked main item on the plate.
  virtual void placeMainItemInPlate(engine::GameObject* item);
  // Adds what landed to the ingredient list and price, squashes the plate and recomputes the id.
  virtual void scalePlate(engine::GameObject* item);
  // True when a main item lies on the plate and add-on slot N is still empty.
  virtual bool canAdOn1Added();
  virtual bool canAdOn2Added();
  virtual bool canAdOn3Added();
  virtual bool canAdOn4Added();
  virtual bool canAdOn5Added();
  // Takes an add-on into slot N.
  virtual void adAdOn1(engine::GameObject* item);
  virtual void adAdOn2(engine::GameObject* item);
  virtual void adAdOn3(engine::GameObject* item);
  virtual void adAdOn4(engine::GameObject* item);
  virtual void adAdOn5(engine::GameObject* item);
  // Puts an add-on on the plate and books it.
  virtual void commonThings(engine::GameObject* item);
  // Empties the plate and sends it back to its home spot.
  virtual void doFreePlates();
  // Starts the auto-serve wait for a filled plate while auto-serve is on.
  virtual void serveAutoITem();
  // The auto-serve wait (0.5 s of game time).
  virtual engine::Routine servePlateAuto();

  // The auto-serve request of the booster.
  void serveReadyItems();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> originalPosition;  // home spot
  engine::Ref<engine::GameObject> positionOfItems;   // where add-ons are put
  engine::Ref<engine::GameObject> parentOfItems;     // holds the items; squashed on each landing
  std::string nameOfItem;                            // the plate's own ingredient id
  bool isAdOn1Added = false;
  bool isAdOn2Added = false;
  bool isAdOn3Added = false;
  bool isAdOn4Added = false;
  bool isAdOn5Added = false;
  bool isMainItemPlaced = false;
  bool isLocked = false;
  bool isUpgraded = false;
  int unlockedNumber = 0;  // plate count at which this plate unlocks

 private:
  // The squash chain on parentOfItems.
  void squash();
  // An add-on slot takes an item: a main item lies there, the slot is empty, the dish is at home.
  bool slotFree(bool taken) const;
  // The end of the reset: shown again and tappable.
  void reappear();
};
