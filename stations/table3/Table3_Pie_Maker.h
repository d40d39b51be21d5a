#pragma once

#include "kitchen/Maker.h"

// The pie oven: a tap bakes level + 1 pies, with smoke while it bakes.
class Table3_Pie_Maker : public Maker {
 public:
  void startMaker() override;
  void upgradeItem() override;
  void onTap(const engine::TapEvent& event) override;
  void setTime();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> smoke;  // shown while baking

 private:
  static void endOfCycle(Maker& machine);
};
