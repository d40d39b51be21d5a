#pragma once

#include "stations/table3/Table3_CookingItem.h"

class Table3_ChickenHolder;

// A steamed chicken. The steamer copies it from the template lying on the steamer; the copy waits
// on the chicken holder until a tap drops it into a cooked soup mixture.
class Table3_Chicken : public Table3_CookingItem {
 public:
  // Drops the chicken itself (no copy) into a soup that takes an add-on; none: it keeps waiting.
  void onTap(const engine::TapEvent& event) override;
  void upgradeItems() override;
  void setPrice() override;
  // Frees the chicken's place on its holder (it has gone into a soup).
  void releaseHolder();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3_ChickenHolder> table3_ChickenHolder;  // the holder it waits on
  int aquireNumber = 0;                                    // its place there

  // Runtime only: it has reached its place. The template and a chicken still in flight take no
  // taps, so a tap can never drop a chicken into a soup while the holder still moves it.
  bool hasArrived = false;
};
