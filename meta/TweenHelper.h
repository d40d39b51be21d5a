#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// The common part of the small move, rotate and scale tween components: one tween of their own
// object, to a target or from it, with a duration, a delay, an ease and a loop mode set in the
// scene. "To" animates from the current value to the target; "From" jumps to the target and
// animates back.
class TweenHelper : public engine::Component {
 public:
  enum class Loop { None, Loop, PingPong, ToAndFro };
  enum class Direction { To, From };

  // Plays the tween (again); controls and animation events may call it.
  void PlayTween();

  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  float time = 1.0f;
  float delay = 0.0f;
  std::string EaseType = "linear";
  Loop loopType = Loop::None;
  Direction toTransform = Direction::To;

 protected:
  virtual bool playsAtStart() const { return true; }
  // Starts the property's tween; `from` says whether it runs back from the target.
  virtual engine::Tween* makeTween(bool from) = 0;
};

// Moves to (or from) x and y of EndPoint, in local or world position.
class TweenMoveHelper : public TweenHelper {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Vec2 EndPoint;
  bool islocal = true;
  bool playOnce = false;  // plays only when PlayTween is called

 protected:
  bool playsAtStart() const override { return !playOnce; }
  engine::Tween* makeTween(bool from) override;
};

// Turns to (or from) the z angle of EndingRotation, in degrees.
class TweenRotateHelper : public TweenHelper {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  float EndingRotation = 0.0f;

 protected:
  engine::Tween* makeTween(bool from) override;
};

// Scales to (or from) x and y of EndPoint.
class TweenScaleHelper : public TweenHelper {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Vec2 EndPoint{1.0f, 1.0f};

 protected:
  engine::Tween* makeTween(bool from) override;
};
