#include "kitchen/TargetedScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

PANQUETTE_REGISTER_COMPONENT(TargetedScript);

void TargetedScript::setTargetIconAndText(int, int, int) {
  // filled in with the kitchen interface
}

void TargetedScript::addToTarget(int) {
  // filled in with the kitchen interface
}

void TargetedScript::visitFields(engine::FieldVisitor& v) {
  v("targetTotalText", targetTotalText);
  v("targetCurrentText", targetCurrentText);
  v("targetedIcon", targetedIcon);
  v("sideTargetImage", sideTargetImage);
  v("targetIconSprite", targetIconSprite);
  v("sideTargetSprites", sideTargetSprites);
  v("fillBar", fillBar);
  v("iconNumberActive", iconNumberActive);
  v("totalTargetSet", totalTargetSet);
  v("difference", difference);
  v("targetCurrent", targetCurrent);
  v("_runOnce", _runOnce);
}
