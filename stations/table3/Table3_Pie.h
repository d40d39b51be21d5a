#pragma once

#include "kitchen/ReadyToServeItems.h"

// A pie from the pie oven, with up to three toppings.
class Table3_Pie : public ReadyToServeItems {
 public:
  // True while topping slot N (1 cream, 2 mango, 3 strawberry) is free.
  bool canAddAdOn1();
  bool canAddAdOn2();
  bool canAddAdOn3();
  // Puts a topping into slot N.
  void adAdon1(engine::GameObject* item);
  void adAdon2(engine::GameObject* item);
  void adAdon3(engine::GameObject* item);
};
