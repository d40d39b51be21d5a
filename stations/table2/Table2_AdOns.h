#pragma once

#include <string>
#include <vector>

#include "kitchen/AdOns.h"

class Table2_ItemManager;

// Restaurant 2's add-on base; holds the tap. The in-plate picture of an add-on follows the level
// of the main dish it goes with, so it matches the look of the upgraded lobster or octopus.
class Table2_AdOns : public AdOns {
 public:
  // A copy dressed as it looks on a plate goes to the plates; the shelf add-on stays.
  void onTap(const engine::TapEvent& event) override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2_ItemManager> itemManager;
  std::vector<std::string> upgrade1InPlateSprites;  // in-plate pictures by level, main dish at level 1
  std::vector<std::string> upgrade2InPateSprites;   // in-plate pictures by level, main dish at level 2

 protected:
  // The in-plate list for main-dish level `mainLevel`.
  const std::vector<std::string>& inPlateSpritesFor(int mainLevel) const;
  // The level pass of the plate add-ons: unlock rule, level, shelf and in-plate pictures by
  // `pictureIndex` (the level, or for the onion the level counted from 1), price and id.
  void upgradeAddOn(const std::string& levelKey, const std::string& mainDishKey, int price,
                    const std::string& ingredientId, int firstLevel = 0);
};
