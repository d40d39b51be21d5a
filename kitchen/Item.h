#pragma once

#include <string>
#include <vector>

#include "kitchen/TappingItems.h"

// An ingredient with sprites per upgrade level and a price.
class Item : public TappingItems {
 public:
  // Reads the ingredient's upgrade level and picks its sprites, price and name for this level.
  virtual void upgradeItems();
  // Instant cooking acts on stoves and machines; ingredients ignore it.
  virtual void activeInstantCooking();
  // Sets priceOfItem from the ingredient's economy value before a copy is routed.
  virtual void setPrice();

  void visitFields(engine::FieldVisitor& v) override;

  int upgradeNumber = 0;                        // upgrade level, index into the two sprite lists
  std::string itemInPlateImage;                 // sprite once it lies in a plate
  std::vector<std::string> itemUpgradeInPlate;  // in-plate sprite per upgrade level
  std::vector<std::string> itemUpgradeRaw;      // shelf sprite per upgrade level
};
