#pragma once

#include "kitchen/CookingItem.h"

class Table4_ItemManager;

// Restaurant 4's base of the cooking items; holds their tap. A tap on the shelf item makes a copy
// for the stoves, a tap on a cooked copy sends it to the plates and a tap on a burnt one throws it
// away.
class Table4_CookingItem : public CookingItem {
 public:
  void onTap(const engine::TapEvent& event) override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table4_ItemManager> itemManager;
};
