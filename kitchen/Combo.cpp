#include "kitchen/Combo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/UiMAnager.h"

PANQUETTE_REGISTER_COMPONENT(Combo);

void Combo::update() {}

void Combo::start() {
  // filled in with the kitchen interface
}

int Combo::doComboOn(int) {
  // filled in with the kitchen interface
  return 0;
}

int Combo::getComboCoins() {
  // filled in with the kitchen interface
  return 0;
}

void Combo::visitFields(engine::FieldVisitor& v) {
  v("uiManager", uiManager);
  v("comboCounter", comboCounter);
  v("comboTimer", comboTimer);
  v("timeToIncrease", timeToIncrease);
  v("comboCoins", comboCoins);
  v("isOpened", isOpened);
  v("animateCircle", animateCircle);
  v("comboCounterImages", comboCounterImages);
}
