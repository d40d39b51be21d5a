#pragma once

#include <string>

#include "kitchen/CookingItem.h"

class Table3_ItemManager;

// Restaurant 3's base of the cooking items; holds their tap. A tap on the shelf item makes a copy
// for the stoves, a tap on a cooked copy sends it to the plates, a tap on a burnt one to the bin.
// The copy keeps its unlock particles off, and only what fries carries the fire effect.
class Table3_CookingItem : public CookingItem {
 public:
  void onTap(const engine::TapEvent& event) override;
  void doFreeStove() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3_ItemManager> itemManager;

 protected:
  // The upgrade every item shares: level L of `levelKey` picks the shelf, in-plate and cooking
  // pictures; then the price and the ingredient id. `unlockRule` runs the unlock rule first.
  void upgradeFromLevel(const std::string& levelKey, const std::string& ingredientId, bool unlockRule);
};
