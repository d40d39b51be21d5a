#pragma once

#include <string>

#include "kitchen/AdOns.h"

class Table4_ItemManager;

// Restaurant 4's topping base: a tap sends a copy, dressed as the topping looks on a plate, to the
// plates; the concrete toppings read their level, pictures, price and id at level start.
class Table4_Adons : public AdOns {
 public:
  void onTap(const engine::TapEvent& event) override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table4_ItemManager> itemManager;

 protected:
  // The shared level-start pass: unlock rule, level, shelf and in-plate pictures, price and id.
  void upgradeTopping(const std::string& levelKey, int price, const std::string& ingredientId);
};
