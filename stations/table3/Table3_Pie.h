#pragma once

#include "kitchen/ReadyToServeItems.h"

class Table3;
class Table3_ReadyToServeItemHolder;

// A pie from the pie oven, with up to three toppings (cream, mango, strawberry), each once.
class Table3_Pie : public ReadyToServeItems {
 public:
  void onTap(const engine::TapEvent& event) override;
  void onServingAction() override;
  void findId() override;
  void increaseDoubleTapCounter() override;
  void upgradeItem() override;

  // True while topping slot N (1 cream, 2 mango, 3 strawberry) is free.
  bool canAddAdOn1();
  bool canAddAdOn2();
  bool canAddAdOn3();
  // Puts a topping into slot N.
  void adAdon1(engine::GameObject* item);
  void adAdon2(engine::GameObject* item);
  void adAdon3(engine::GameObject* item);
  // Lays a topping on the pie and recomputes its dish.
  void addAdon(engine::GameObject* adOn);
  // This pie's first topping on a topping level sends the level's hint id.
  void playTutorial();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3> table;
  engine::Ref<Table3_ReadyToServeItemHolder> readyToserveItemHolder;  // the holder it sits on
  bool adon1Added = false;
  bool adon2Added = false;
  bool adon3Added = false;
  bool isTutorialPlayed = false;
};
