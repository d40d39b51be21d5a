/*
 * Moves a value of up to four floats from a start to an end through a getter and a setter. The
 * fluent calls store options that goTo() acts on: it waits out the delay, calls capture() once to
 * fix start_, change_ and the final duration_, then turns the time into a cycle and hands it to
 * position(), which writes what valueAt() computes. completeNow() jumps to the end by the same
 * steps. Options that capture() reads, such as from(), relative and speed mode, must be set before
 * the tween starts.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717959f;

// A wobble that peaks early and dies away, back at 0 by the end.
float punchCurve(float t) {
  // Cut to exactly 0 at both ends: at t = 1 the decay factor alone is still about 0.001.
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  constexpr float period = 0.3f;
  return std::pow(2.0f, -10.0f * t) * std::sin(t * kTwoPi / period);
}

}  // namespace

// The noise seed comes from the id, with the lowest bit forced on because a xorshift state of 0
// would stay 0 for good.
Tween::Tween(TweenKey, std::uint64_t id, Object* target, int dims, Getter get, Setter set, TweenValue end,
             float duration, Ease ease)
    : id_(id),
      dims_(dims),
      get_(std::move(get)),
      set_(std::move(set)),
      end_(end),
      noise_(static_cast<std::uint32_t>(id * 2654435761u) | 1u),
      duration_(duration),
      ease_(ease) {
  setTarget(target);
}

Tween::~Tween() = default;

void Tween::setTarget(Object* target) {
  target_ = Ref<Object>(target);
  hasTarget_ = target != nullptr;
  targetComponent_ = dynamic_cast<Component*>(target);
  targetObject_ = targetComponent_ ? &targetComponent_->gameObject() : dynamic_cast<GameObject*>(target);
}

bool Tween::alive() const {
  if (!hasTarget_) return true;
  // This check must come first: the raw component and object pointers below may be read only once
  // the Ref shows the target still exists.
  if (!target_.get()) return false;
  if (targetComponent_ && targetComponent_->destroying()) return false;
  return !(targetObject_ && targetObject_->destroying());
}

Tween& Tween::setDelay(float seconds) {
  delay_ = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::setEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::setEase(std::string_view name) {
  if (auto ease = easeFromName(name)) {
    ease_ = *ease;
  } else {
    logError("unknown ease \"", name, "\"; keeping ", easeName(ease_));
  }
  return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
  loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
  loopType_ = type;
  return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::setRelative(bool relative) {
  endMode_ = relative ? EndMode::Offset : EndMode::Absolute;
  return *this;
}

Tween& Tween::setSpeedBased(bool speedBased) {
  speedBased_ = speedBased;
  return *this;
}

Tween& Tween::from(float value) {
  // One float serves every component, so a uniform scale can start from 0.
  TweenValue v;
  for (int i = 0; i < dims_; ++i) v.v[i] = value;
  fromValue_ = v;
  hasFrom_ = true;
  if (set_ && alive() && !started_) set_(fromValue_);
  return *this;
}

Tween& Tween::from(Vec2 value) {
  if (dims_ != 2) {
    logError("tween from a Vec2 on a value of ", dims_, " components ignored");
    return *this;
  }
  fromValue_.v = {value.x, value.y, 0.0f, 0.0f};
  hasFrom_ = true;
  if (set_ && alive() && !started_) set_(fromValue_);
  return *this;
}

Tween& Tween::from(Color value) {
  if (dims_ != 4) {
    logError("tween from a colour on a value of ", dims_, " components ignored");
    return *this;
  }
  fromValue_.v = {value.r, value.g, value.b, value.a};
  hasFrom_ = true;
  if (set_ && alive() && !started_) set_(fromValue_);
  return *this;
}

Tween& Tween::onStart(Callback callback) {
  onStart_ = std::move(callback);
  return *this;
}

Tween& Tween::onUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::onComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

void Tween::call(const Callback& callback) const {
  if (callback && !killed_ && alive()) callback();
}

double Tween::span() const {
  if (duration_ <= 0.0) return 0.0;
  return duration_ * (loops_ > 0 ? loops_ : 1);
}

void Tween::capture() {
  if (!get_) return;
  start_ = hasFrom_ ? fromValue_ : get_();
  float distance2 = 0.0f;
  for (int i = 0; i < dims_; ++i) {
    float endValue = end_.v[i];
    // With a start of 2 and an end of 3, Offset aims at 5 and Factor at 6, so change_ is 3 or 4.
    if (endMode_ == EndMode::Offset) endValue = start_.v[i] + end_.v[i];
    if (endMode_ == EndMode::Factor) endValue = start_.v[i] * end_.v[i];
    change_.v[i] = endValue - start_.v[i];
    distance2 += change_.v[i] * change_.v[i];
  }
  if (speedBased_) {
    const double speed = duration_;
    // Turns the speed into seconds: 300 units at a speed of 100 give 3. This overwrites duration_,
    // so a second capture() would take the seconds for a speed.
    duration_ = speed > 0.0 ? std::sqrt(distance2) / speed : 0.0;
  }
}

TweenValue Tween::valueAt(int cycle, double cycleTime) const {
  const float p = duration_ > 0.0 ? static_cast<float>(cycleTime / duration_) : 1.0f;
  const bool backwards = loopType_ == LoopType::Yoyo && cycle % 2 != 0;
  // An odd yoyo cycle runs the curve in reverse: a quarter of the way in, q is 0.75.
  const float q = backwards ? 1.0f - p : p;
  TweenValue out = start_;
  switch (shape_) {
    case Shape::Ease: {
      const float f = evaluate(ease_, q);
      // Incremental adds one whole change_ per finished cycle: in cycle 2 with f at 0.5, a change
      // of 10 gives start + 25.
      const float cycles = loopType_ == LoopType::Incremental ? static_cast<float>(cycle) : 0.0f;
      for (int i = 0; i < dims_; ++i) out.v[i] = start_.v[i] + change_.v[i] * (cycles + f);
      break;
    }
    case Shape::Punch: {
      const float f = punchCurve(q);
      for (int i = 0; i < dims_; ++i) out.v[i] = start_.v[i] + change_.v[i] * f;
      break;
    }
    case Shape::Shake: {
      if (q >= 1.0f) break;
      for (int i = 0; i < dims_; ++i) {
        // A small xorshift keeps the shake repeatable per tween without shared state.
        std::uint32_t& s = noise_;
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Maps 0 to 20000 onto -1 to 1.
        const float r = static_cast<float>(s % 20001u) / 10000.0f - 1.0f;
        out.v[i] = start_.v[i] + change_.v[i] * (1.0f - q) * r;
      }
      break;
    }
  }
  return out;
}

void Tween::position(int cycle, double cycleTime, bool) {
  if (set_ && alive()) set_(valueAt(cycle, cycleTime));
}

void Tween::rewind() {
  // Cleared so that onComplete can run on the next pass; started_ stays set, so the start value is
  // not captured again.
  finished_ = false;
  if (started_ && set_ && alive()) set_(start_);
}

void Tween::goTo(double time, bool fire) {
  pos_ = time;
  if (time + kTimeEpsilon < delay_) {
    if (started_) rewind();
    return;
  }
  if (!started_) {
    started_ = true;
    capture();
    if (fire) call(onStart_);
    if (killed_) return;
  }
  if (!alive()) return;
  const double active = time > delay_ ? time - delay_ : 0.0;
  // Read after capture(), which may just have replaced a speed with seconds.
  const double d = duration_;
  if (d <= 0.0 || (loops_ > 0 && active + kTimeEpsilon >= d * loops_)) {
    // The last cycle is placed at its full length, so no overshoot in time reaches the value: 3
    // cycles of 0.5 s give cycle 2 at 0.5.
    position(d <= 0.0 ? 0 : loops_ - 1, d > 0.0 ? d : 0.0, fire);
    if (fire) call(onUpdate_);
    if (!finished_) {
      // Set before the callback, so onComplete cannot run twice if it calls back into this tween.
      finished_ = true;
      if (fire) call(onComplete_);
    }
    return;
  }
  // Endless loops keep only the parity of the cycle count once it stops fitting an int.
  double cycles = std::floor(active / d);
  if (cycles > 1e9) cycles = 1e9 + std::fmod(cycles, 2.0);
  const int cycle = static_cast<int>(cycles);
  position(cycle, active - cycles * d, fire);
  if (fire) call(onUpdate_);
}

void Tween::completeNow() {
  if (finished_ || killed_) return;
  if (!started_) {
    started_ = true;
    capture();
    call(onStart_);
    if (killed_ || !alive()) return;
  }
  if (loops_ > 0 || duration_ <= 0.0) {
    goTo(delay_ + span(), true);
    return;
  }
  const double d = duration_;
  // Endless tween: with a delay of 1, a cycle of 0.5 and pos_ at 2.2, this is cycle 2, which then
  // jumps to its end.
  double cycles = pos_ > delay_ ? std::floor((pos_ - delay_) / d) : 0.0;
  if (cycles > 1e9) cycles = 1e9 + std::fmod(cycles, 2.0);
  position(static_cast<int>(cycles), d, true);
  call(onUpdate_);
  finished_ = true;
  call(onComplete_);
}

}  // namespace engine
