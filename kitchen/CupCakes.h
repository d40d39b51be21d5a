#pragma once

#include "kitchen/TappingItems.h"

namespace engine {
class Text;
}
class Table;

// The cupcake tray: a tap hands a cupcake from the stock to the waiting customer with the least
// patience left, who gets his full patience back.
class CupCakes : public TappingItems {
 public:
  // Spends one cupcake on the most impatient waiting customer.
  void onTap(const engine::TapEvent& event) override;
  // Tops up an empty stock, shows it and shows or hides the tray by its unlock mark; nothing in the
  // level calls it.
  void DoActiveItems() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table> gameManager;
  engine::Ref<engine::GameObject> parent;  // where the flying cupcake copy is placed
  engine::Ref<engine::GameObject> dialogue;
  int waitingCustomerNumber = 0;          // chosen by the last tap, 10 for none
  engine::Ref<engine::Text> cupcakeText;  // shows the stock

 private:
  void showStock();
};
