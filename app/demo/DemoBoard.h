#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Image;
class ParticleEffect;
class Text;
}  // namespace engine

namespace app {

// The demo scene's behaviour: the button's onClick calls countTap, which counts the tap on the
// counter text and makes the pancakes jump and sparkle for a second; meanwhile the stove timer turns and the
// patience bar drains and refills.
// Fields: counter, counterPrefix, pancakes, sparkle, timer, timerSeconds, patience,
// patienceSeconds, taps.
class DemoBoard final : public engine::Component {
 public:
  void countTap();
  int taps() const { return taps_; }

  void start() override;
  void update() override;
  void visitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<engine::Text> counter_;
  std::string counterPrefix_ = "Taps: ";
  engine::Ref<engine::GameObject> pancakes_;
  engine::Ref<engine::ParticleEffect> sparkle_;
  engine::Ref<engine::Image> timer_;
  float timerSeconds_ = 4.0f;
  engine::Ref<engine::Image> patience_;
  float patienceSeconds_ = 6.0f;
  int taps_ = 0;
  engine::TweenHandle jump_;
};

}  // namespace app
