#pragma once

#include "kitchen/ReadyToServeItems.h"

class Table3;
class Table3_ReadyToServeItemHolder;

// An ice cream from the ice-cream oven, with one topping (pistachio, mango or strawberry).
class Table3_Ice_Cream : public ReadyToServeItems {
 public:
  void onTap(const engine::TapEvent& event) override;
  void onServingAction() override;
  void findId() override;
  void increaseDoubleTapCounter() override;
  void upgradeItem() override;

  // Puts the one topping on the ice cream.
  void addAdon(engine::GameObject* item);
  // The first topping on a topping level sends the level's hint id.
  void playTutorial();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3> table;
  engine::Ref<Table3_ReadyToServeItemHolder> readyToserveItemHolder;  // the holder it sits on
  bool isAdOnAdded = false;                                           // the topping is on
  bool isTutorialPlayed = false;
};
