#pragma once

#include "kitchen/ItemManager.h"

// Restaurant 3's item manager: also sends pie and ice-cream toppings to the desserts.
class Table3_ItemManager : public ItemManager {
 public:
  // A pie topping goes to a pie waiting on a holder.
  void placeItemInPie(engine::GameObject* item);
  // An ice-cream topping goes to an ice cream waiting on a holder.
  void placeItemInIceCream(engine::GameObject* item);
};
