#pragma once

#include "stations/table3/Table3_Stove.h"

// The empanada fryer: the cook-then-burn chain with the empanada drawn inside the oil, the fryer's
// times, its unlock by the fryer upgrade, the no-burn tutorial levels and their tutorial ids.
class Table3_EmpanadaFryer : public Table3_Stove {
 public:
  void setTimes() override;
  // Opens the fryer when the fryer count reaches its number, as every other stove opens.
  void upgradeItems() override;
  void playTutorial() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> parentOfITem;  // the frying empanada hangs here, inside the oil

  // The fryer count read at level start (the empanada batch reads it).
  int fryerLevel = 0;

 protected:
  void playLandingSound() override;
  void layItem(engine::GameObject& item) override;
};
