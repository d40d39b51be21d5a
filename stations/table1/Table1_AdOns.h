#pragma once

#include "kitchen/AdOns.h"

class Table1_ItemManager;

// Restaurant 1's add-on base: a tap sends a copy, dressed as the salad or sauce looks on a plate,
// to the plates; the concrete add-ons read their level, pictures, price and id at level start.
class Table1_AdOns : public AdOns {
 public:
  void onTap(const engine::TapEvent& event) override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table1_ItemManager> itemManager;
};
