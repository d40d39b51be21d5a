#pragma once

#include <string>

#include "kitchen/AdOns.h"

class Table3_ItemManager;

// Restaurant 3's add-on base: a tap makes a copy dressed as the add-on looks on its dish and hands
// it on (the sauces to the plates, the toppings to the desserts).
class Table3_AdOns : public AdOns {
 public:
  void onTap(const engine::TapEvent& event) override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3_ItemManager> itemManager;

 protected:
  // Where a copy goes: the plates.
  virtual void handOn(engine::GameObject& copy);
  // The level-start pass of every add-on: unlock rule, level L of `levelKey` for the shelf and
  // dish pictures, then the price and the ingredient id.
  void upgradeAdOn(const std::string& levelKey, int price, const std::string& ingredientId);
  // The economy's value, or the current price without an economy.
  int priceOr(int (*read)(const class GameEconomy&)) const;
};
