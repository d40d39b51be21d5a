/*
 * Moves its object back and forth between two local x bounds while isStart is set. The left and
 * right flags give the direction, and the sign of the horizontal scale has to agree with them:
 * positive going left, negative going right. Each update steps towards the current bound or, once
 * there, swaps the flags and mirrors the object. The tap handlers work beside this, toggling the
 * sound or raising the speed for a while.
 */
#include "meta/MoveLeftRight.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AudioBackend.h"
#include "engine/services/AudioSource.h"
#include "engine/ui/ParticleEffect.h"

PANQUETTE_REGISTER_COMPONENT(MoveLeftRight);
PANQUETTE_REGISTER_METHOD(MoveLeftRight, StartCar);
PANQUETTE_REGISTER_METHOD(MoveLeftRight, ChangeDirection);
PANQUETTE_REGISTER_METHOD(MoveLeftRight, PlayCarHorn);
PANQUETTE_REGISTER_METHOD(MoveLeftRight, PlayCrabSound);
PANQUETTE_REGISTER_METHOD(MoveLeftRight, AquraimClicked);
PANQUETTE_REGISTER_METHOD(MoveLeftRight, SetDefaultValue);

MoveLeftRight::MoveLeftRight() = default;
MoveLeftRight::~MoveLeftRight() = default;

void MoveLeftRight::visitFields(engine::FieldVisitor& v) {
  v("Left_X_Pos", Left_X_Pos);
  v("Right_X_Pos", Right_X_Pos);
  v("tempScale", tempScale);
  v("MovingSpeed", MovingSpeed);
  v("tyre1", tyre1);
  v("tyre2", tyre2);
  v("Smoke", Smoke);
  v("left", left);
  v("right", right);
  v("isStart", isStart);
  v("carHorn", carHorn);
  v("playhorn", playhorn);
}

void MoveLeftRight::awake() {
  // Without a backend the decoration is simply silent.
  if (auto* backend = world().service<engine::AudioBackend>()) {
    source_ = std::make_unique<engine::AudioSource>(*backend, engine::AudioSource::Role::Effects);
    source_->setClip(carHorn);
  }
}

void MoveLeftRight::start() {
  const auto* scenes = world().system<engine::SceneManager>();
  if (scenes && scenes->activeSceneName() == "2.Selection") StartCar();
  // Keeps the configured speed, which AquraimClicked adds to and SetDefaultValue puts back.
  _clickedSpeed = MovingSpeed;
}

void MoveLeftRight::StartCar() {
  isStart = !isStart;
  if (!Smoke) return;
  if (isStart) {
    Smoke->play();
  } else {
    Smoke->stop();
  }
}

void MoveLeftRight::turn() {
  // tempScale carries the signed x scale from turn to turn, so it has to start out matching the
  // object's own scale; y is untouched.
  tempScale = -tempScale;
  engine::Vec2 scale = gameObject().localScale();
  scale.x = tempScale;
  gameObject().setLocalScale(scale);
}

void MoveLeftRight::ChangeDirection() {
  left = !left;
  right = !right;
  turn();
}

void MoveLeftRight::update() {
  if (!isStart) return;
  for (const auto& tyre : {tyre1, tyre2}) {
    if (tyre) tyre->setLocalRotation(tyre->localRotation() - kTyreDegreesPerFrame);
  }
  engine::GameObject& self = gameObject();
  const float step = MovingSpeed * deltaTime();
  if (left) {
    engine::Vec2 p = self.localPosition();
    // The bound is tested before the step, so the object can pass it by less than one step. At
    // speed 300 a 0.02 s frame moves 6 units: from -98 it goes to -104 past a bound of -100, and
    // the next frame turns it.
    if (self.localScale().x > 0.0f && p.x > Left_X_Pos) {
      p.x -= step;
      self.setLocalPosition(p);
    } else {
      left = false;
      right = true;
      turn();
    }
  }
  // Not an else: after a turn at the left bound the first step right can follow in the same frame.
  if (right) {
    engine::Vec2 p = self.localPosition();
    if (self.localScale().x < 0.0f && p.x < Right_X_Pos) {
      p.x += step;
      self.setLocalPosition(p);
    } else {
      left = true;
      right = false;
      turn();
    }
  }
}

// Schedules itself, so the second call finds playhorn set and stops the horn after 5 s. A tap
// before then takes the same branch early and cancels the waiting call.
void MoveLeftRight::PlayCarHorn() {
  playhorn = !playhorn;
  if (playhorn) {
    if (source_) source_->play();
    invoke("PlayCarHorn", kHornSeconds, [this] { PlayCarHorn(); });
  } else {
    cancelInvoke("PlayCarHorn");
    if (source_) source_->stop();
  }
}

// Has no timed stop, unlike the horn; the next tap stops the clip.
void MoveLeftRight::PlayCrabSound() {
  playhorn = !playhorn;
  if (!source_) return;
  if (playhorn) {
    source_->play();
  } else {
    source_->stop();
  }
}

void MoveLeftRight::AquraimClicked() {
  // Built on the kept speed, not the current one, so taps do not add up: 300 becomes 500 however
  // often it is tapped, and each tap restarts the 5 s wait.
  MovingSpeed = _clickedSpeed + 200.0f;
  cancelInvoke("SetDefaultValue");
  invoke("SetDefaultValue", kFastSeconds, [this] { SetDefaultValue(); });
}

void MoveLeftRight::SetDefaultValue() { MovingSpeed = _clickedSpeed; }
