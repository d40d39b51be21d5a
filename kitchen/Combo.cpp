/*
 * Keeps the serve combo. doComboOn lights the next step image, adds bonus coins and restarts the
 * countdown, and endCombo resets the step when the time runs out before another serve. The
 * countdown is the circle's tween or, without one, a delayed call; doComboOn cancels both before
 * starting anew.
 */
#include "kitchen/Combo.h"

#include <algorithm>
#include <climits>

#include "data/SoundManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/services/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/UiMAnager.h"

PANQUETTE_REGISTER_COMPONENT(Combo);

void Combo::awake() { timeToIncrease = comboTimer; }

void Combo::start() {
  // A serve cannot come before the first frame, so this only repeats what awake set.
  if (comboCounter == 0) timeToIncrease = comboTimer;
}

void Combo::update() {}

int Combo::doComboOn(int coins) {
  auto* tweens = world().system<engine::TweenSystem>();
  // The running circle is replaced, and its end-of-combo step must not run.
  if (tweens && circleTween_) tweens->kill(circleTween_);
  circleTween_ = {};
  cancelInvoke("comboEnded");

  // Once all images are lit, the step and the duration stop growing. With a comboTimer of 10 the
  // first serve gives 12 s and the second 14 s.
  if (comboCounter < static_cast<int>(comboCounterImages.size())) {
    if (auto& image = comboCounterImages[comboCounter]) image->setEnabled(true);
    comboCounter += 1;
    timeToIncrease += 2.0f;
  }

  int multiplier = 0;
  if (comboCounter >= 1) {
    // The upper bound is excluded: the first serve can only draw 0, and at step 3 a serve of 20
    // coins adds 0, 20 or 40.
    if (auto* random = world().service<engine::Random>()) multiplier = random->range(0, comboCounter);
  }
  // The sum is made in 64 bits and clamped, so a huge total stops at the int limit instead of
  // overflowing.
  const long long bonus = static_cast<long long>(coins) * multiplier + comboCoins;
  comboCoins = static_cast<int>(std::clamp<long long>(bonus, INT_MIN, INT_MAX));

  if (auto* sound = SoundManager::_instance.get()) sound->comboActiveSound(0.3f);
  isOpened = true;
  if (animateCircle && tweens) {
    animateCircle->setFillAmount(1.0f);
    engine::Ref<Combo> self(this);
    circleTween_ = tweens->fill(*animateCircle, 0.0f, timeToIncrease).onComplete([self] {
      if (self) self->endCombo();
    });
  } else {
    // No circle in the scene: the combo still ends when its time is up.
    invoke("comboEnded", timeToIncrease, [this] { endCombo(); });
  }
  // The first serve returns 0, the second 1.
  return comboCounter >= 2 ? comboCounter - 1 : 0;
}

int Combo::getComboCoins() { return comboCoins; }

// comboCoins is kept, since it adds up over successive combos.
void Combo::endCombo() {
  circleTween_ = {};
  isOpened = false;
  comboCounter = 0;
  timeToIncrease = comboTimer;
  for (auto& image : comboCounterImages) {
    if (image) image->setEnabled(false);
  }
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
