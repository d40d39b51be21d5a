#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}
class UiMAnager;

// The combo counter: each serve within the draining circle adds a step, lengthens the circle and
// pays bonus coins, banked only when the level is completed.
class Combo : public engine::Component {
 public:
  // The first circle lasts comboTimer seconds; set here so that no serve finds it unset.
  void awake() override;
  // Repeats awake's setting on the first frame.
  void start() override;
  // Empty per-frame handler.
  void update() override;
  // A dish was served: advances the combo and returns the step to show (0 for none).
  int doComboOn(int coins);
  // The bonus coins of the level's combos.
  int getComboCoins();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<UiMAnager> uiManager;
  int comboCounter = 0;         // current step, 0 when no combo runs
  float comboTimer = 0.0f;      // base duration of the circle
  float timeToIncrease = 0.0f;  // duration of the current circle
  int comboCoins = 0;
  bool isOpened = false;
  engine::Ref<engine::Image> animateCircle;                    // fill drains from 1 to 0
  std::vector<engine::Ref<engine::Image>> comboCounterImages;  // one per step

 private:
  // The circle ran out: the combo is over.
  void endCombo();

  engine::TweenHandle circleTween_;
};
