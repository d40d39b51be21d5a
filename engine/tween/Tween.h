#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class GameObject;
class Sequence;
class TweenSystem;

// Names a tween for later control through the TweenSystem; safe to keep after the tween ends.
struct TweenHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TweenHandle&) const = default;
};

// How a looping tween plays its next cycle: from the start again, back the other way, or on
// from where the last cycle ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Up to four floats: the value a tween drives (a float, a Vec2 or a Color).
struct TweenValue {
  std::array<float, 4> v{};
};

// Lets only the system and sequences build tweens.
class TweenKey {
  friend class TweenSystem;
  friend class Sequence;
  TweenKey() = default;
};

// One tween, made by a TweenSystem (move, scale, fade, ...). The reference the system returns
// stays valid while the tween is active; keep its handle() to refer to it later. Options are set
// fluently in the creation statement:
//   tweens.move(go, {0, 200}, 0.4f).setEase(Ease::OutBack).setDelay(0.1f).onComplete(done);
class Tween {
 public:
  // Times closer than this count as equal, so sums of steps land on a tween's end.
  static constexpr double kTimeEpsilon = 1e-6;

  using Callback = std::function<void()>;
  using Getter = std::function<TweenValue()>;
  using Setter = std::function<void(const TweenValue&)>;

  // How the value moves between its start and end.
  enum class Shape {
    Ease,   // the easing curve from start to end
    Punch,  // out by (end - start) and back in a decaying wobble, ending at the start
    Shake,  // random offsets within (end - start), shrinking to nothing, ending at the start
  };
  // What the end value means.
  enum class EndMode { Absolute, Offset, Factor };

  Tween(TweenKey, std::uint64_t id, Object* target, int dims, Getter get, Setter set, TweenValue end,
        float duration, Ease ease);
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  TweenHandle handle() const { return {id_}; }
  operator TweenHandle() const { return handle(); }

  Tween& setDelay(float seconds);
  Tween& setEase(Ease ease);
  // An unknown name logs an error and keeps the current ease.
  Tween& setEase(std::string_view name);
  // count cycles in all (-1: forever; 0 counts as 1).
  Tween& setLoops(int count, LoopType type = LoopType::Restart);
  // Runs on real time, so it plays while the game is frozen.
  Tween& setUnscaled(bool unscaled = true);
  // The end value is an offset from the start value.
  Tween& setRelative(bool relative = true);
  // The duration given at creation is a speed (units, or degrees, per second); the duration
  // follows from the distance once the start value is known.
  Tween& setSpeedBased(bool speedBased = true);
  // Starts from this value instead of the current one; the target is put there at once, so a
  // delayed tween does not show the old value first.
  Tween& from(float value);
  Tween& from(Vec2 value);
  Tween& from(Color value);
  Tween& onStart(Callback callback);
  Tween& onUpdate(Callback callback);
  Tween& onComplete(Callback callback);

  float duration() const { return static_cast<float>(duration_); }
  float delay() const { return delay_; }
  Ease ease() const { return ease_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  bool unscaled() const { return unscaled_; }
  bool started() const { return started_; }
  // The object the tween drives (or, for a sequence, the one it is linked to); null once gone.
  Object* target() const { return target_.get(); }
  // True while the target exists and is not being destroyed (always true without a target).
  bool alive() const;

 protected:
  friend class TweenSystem;
  friend class Sequence;

  // Reads the start value; called once, when the delay is over.
  virtual void capture();
  // Puts the target where the tween is at `cycleTime` seconds into cycle `cycle`.
  virtual void position(int cycle, double cycleTime, bool fire);
  // Puts the target back at its start value (a looping parent sequence restarts).
  virtual void rewind();
  // Advances to `time` seconds since the tween began (its delay included), running callbacks
  // when `fire` is set.
  void goTo(double time, bool fire);
  // Jumps to the end (the end of the current cycle for endless loops) and runs onComplete.
  void completeNow();
  // Seconds from the end of the delay to the end of the last cycle (0 for endless loops).
  double span() const;
  void call(const Callback& callback) const;
  void setTarget(Object* target);
  void setShape(Shape shape) { shape_ = shape; }
  void setEndMode(EndMode mode) { endMode_ = mode; }
  TweenValue valueAt(int cycle, double cycleTime) const;

  std::uint64_t id_;
  Ref<Object> target_;
  bool hasTarget_ = false;
  GameObject* targetObject_ = nullptr;  // the target, or the object of a target component
  Component* targetComponent_ = nullptr;

  int dims_;
  Getter get_;
  Setter set_;
  TweenValue end_;
  TweenValue start_;
  TweenValue change_;
  TweenValue fromValue_;
  bool hasFrom_ = false;
  Shape shape_ = Shape::Ease;
  EndMode endMode_ = EndMode::Absolute;
  mutable std::uint32_t noise_;  // shake's random state

  double duration_;
  float delay_ = 0.0f;
  Ease ease_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool speedBased_ = false;

  double elapsed_ = 0.0;  // clock of a top-level tween
  double pos_ = 0.0;      // last time given to goTo
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
  Tween* parent_ = nullptr;  // the sequence holding this tween

  Callback onStart_;
  Callback onUpdate_;
  Callback onComplete_;
};

}  // namespace engine
