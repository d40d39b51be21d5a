#pragma once

#include <string>
#include <vector>

#include "kitchen/Item.h"

class Stove;

// A main ingredient that cooks (and can burn) on a stove. The shelf object makes a copy per tap;
// the copy is what cooks.
class CookingItem : public Item {
 public:
  // Stops taps on the copy while it must not be touched.
  virtual void disableTouch();
  // Lets the copy take taps again.
  virtual void enaableTouch();
  // Frees the stove this copy occupies (when it leaves for a plate or the bin) and makes the copy
  // clickable again.
  virtual void doFreeStove();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Stove> occupiesStove;               // the stove the copy cooks on, if any
  engine::Ref<engine::GameObject> itemClone;      // the copy made by the last tap on the shelf item
  std::vector<std::string> imagesTransforamtion;  // stage sprites now: [0] raw, [1] cooked, [2] burnt
  std::vector<std::string> Upgraded0mages;        // stage sprites of upgrade level 0
  std::vector<std::string> Upgraded1Images;       // stage sprites of upgrade level 1
  std::vector<std::string> upgraded2Images;       // stage sprites of upgrade level 2
  bool isCooked = false;                          // done on its stove
  bool isBurnt = false;                           // burnt on its stove
  bool HastutorialRun = false;                    // a tap on it has already closed the tutorial hint
  int unlockedNumber = 0;                         // unlock count the item needs
};
