/*
 * Drives a small scene from three places: start shows the count and sets the patience bar looping,
 * update redraws the timer from the world clock, and countTap answers a tap with text, a scale
 * punch, an animator trigger and a burst of particles. References that are unset are skipped, so a
 * partly wired scene still runs.
 */
#include "app/demo/DemoBoard.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"

namespace app {

using namespace engine;

PANQUETTE_REGISTER_COMPONENT(DemoBoard);
PANQUETTE_REGISTER_METHOD(DemoBoard, countTap);

void DemoBoard::start() {
  if (counter_) counter_->setText(counterPrefix_ + std::to_string(taps_));
  auto* tweens = world().system<TweenSystem>();
  if (tweens && patience_ && patienceSeconds_ > 0.0f) {
    // Loops without end, reversing each time: with 6 seconds, the bar takes 6 to empty and 6 to
    // refill.
    tweens->fill(*patience_, 0.0f, patienceSeconds_).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
  }
}

void DemoBoard::update() {
  if (timer_ && timerSeconds_ > 0.0f) {
    // With a 4 second timer at time 9, the remainder is 1, the phase 0.25 and the fill 0.75.
    const double phase = std::fmod(world().time().time(), static_cast<double>(timerSeconds_)) / timerSeconds_;
    timer_->setFillAmount(1.0f - static_cast<float>(phase));
  }
}

void DemoBoard::countTap() {
  ++taps_;
  if (counter_) counter_->setText(counterPrefix_ + std::to_string(taps_));
  if (GameObject* pancakes = pancakes_.get()) {
    if (auto* tweens = world().system<TweenSystem>()) {
      // A jump still under way ends first, so quick taps do not leave the pancakes swollen.
      tweens->complete(jump_);
      jump_ = tweens->punchScale(*pancakes, {0.18f, 0.18f}, 0.45f);
    }
    if (auto* animator = pancakes->getComponent<Animator>()) animator->setTrigger("Jump");
  }
  if (sparkle_) {
    sparkle_->play();
    // A burst, not a fountain.
    cancelInvoke("EndSparkle");
    // Each tap restarts the second: taps at 0 and 0.6 stop the sparkle at 1.6, not 1.0.
    invoke("EndSparkle", 1.0, [this] {
      if (sparkle_) sparkle_->stop();
    });
  }
}

void DemoBoard::visitFields(FieldVisitor& v) {
  v("counter", counter_);
  v("counterPrefix", counterPrefix_);
  v("pancakes", pancakes_);
  v("sparkle", sparkle_);
  v("timer", timer_);
  v("timerSeconds", timerSeconds_);
  v("patience", patience_);
  v("patienceSeconds", patienceSeconds_);
  v("taps", taps_);
}

}  // namespace app
