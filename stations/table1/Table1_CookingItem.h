#pragma once

#include "kitchen/CookingItem.h"

class Table1_ItemManager;

// Restaurant 1's base of the main cooking items; holds their tap. A tap on the shelf item makes a
// copy for the stoves, a tap on a cooked copy sends it to the plates and a tap on a burnt one
// throws it away (once: a copy flying to the bin takes no tap).
class Table1_CookingItem : public CookingItem {
 public:
  void onTap(const engine::TapEvent& event) override;
  void doFreeStove() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table1_ItemManager> itemManager;

 protected:
  // The level-start pass the steak and the tikka share: pictures of the level under `levelKey`,
  // price and ingredient id.
  void upgradeMainItem(const std::string& levelKey, const std::string& ingredientId);
};
