#pragma once

#include <string>

#include "kitchen/CookingItem.h"

class Table2_ItemManager;

// Restaurant 2's base of the main cooking items; holds their tap. A tap on the shelf item makes a
// copy for the stoves, a tap on a cooked copy sends it to the plates and a tap on a burnt one
// throws it away.
class Table2_CookingItem : public CookingItem {
 public:
  void onTap(const engine::TapEvent& event) override;
  void doFreeStove() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2_ItemManager> itemManager;

 protected:
  // The level pass the lobster and octopus share: pictures by the stored level, price and id.
  void upgradeFrom(const std::string& levelKey, const std::string& ingredientId);
};
