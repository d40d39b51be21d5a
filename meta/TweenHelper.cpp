/*
 * Plays one tween of position, rotation or scale from values set in the scene. PlayTween gets the
 * tween from the subclass's makeTween and then applies delay, ease and loop mode, so those are
 * handled in one place for the three kinds. Without a tween system makeTween gives null and
 * nothing plays.
 */
#include "meta/TweenHelper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"

PANQUETTE_REGISTER_COMPONENT(TweenHelper);
PANQUETTE_REGISTER_COMPONENT(TweenMoveHelper);
PANQUETTE_REGISTER_COMPONENT(TweenRotateHelper);
PANQUETTE_REGISTER_COMPONENT(TweenScaleHelper);
PANQUETTE_REGISTER_METHOD(TweenHelper, PlayTween);

void TweenHelper::start() {
  // The virtual playsAtStart lets a move tween with playOnce set wait for an explicit PlayTween.
  if (playsAtStart()) PlayTween();
}

void TweenHelper::PlayTween() {
  engine::Tween* tween = makeTween(toTransform == Direction::From);
  if (!tween) return;
  tween->setDelay(delay).setEase(EaseType);
  switch (loopType) {
    case Loop::None:
      break;
    case Loop::Loop:
      // A count of -1 repeats without end. Restart begins each round at the start value, while
      // Yoyo runs every second round backwards.
      tween->setLoops(-1, engine::LoopType::Restart);
      break;
    case Loop::PingPong:
      tween->setLoops(-1, engine::LoopType::Yoyo);
      break;
    case Loop::ToAndFro:
      // There and back once.
      tween->setLoops(2, engine::LoopType::Yoyo);
      break;
  }
}

void TweenHelper::visitFields(engine::FieldVisitor& v) {
  // The subclasses call this before visiting their own fields; without that call the shared
  // settings would be left out.
  v("time", time);
  v("delay", delay);
  v("EaseType", EaseType);
  v("loopType", loopType);
  v("toTransform", toTransform);
}

engine::Tween* TweenMoveHelper::makeTween(bool from) {
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens) return nullptr;
  engine::GameObject& self = gameObject();
  const auto space = islocal ? engine::TweenSpace::Local : engine::TweenSpace::World;
  if (!from) return &tweens->move(self, EndPoint, time, space);
  // The place to come back to is read before from() is applied. At x = 3 with an EndPoint x of 5,
  // the object runs from 5 to 3. It is read in the same space as the tween, or the object would
  // come to rest elsewhere under a moved parent.
  const engine::Vec2 back = islocal ? self.localPosition() : self.position();
  return &tweens->move(self, back, time, space).from(EndPoint);
}

void TweenMoveHelper::visitFields(engine::FieldVisitor& v) {
  TweenHelper::visitFields(v);
  v("EndPoint", EndPoint);
  v("islocal", islocal);
  v("playOnce", playOnce);
}

engine::Tween* TweenRotateHelper::makeTween(bool from) {
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens) return nullptr;
  engine::GameObject& self = gameObject();
  if (!from) return &tweens->rotate(self, EndingRotation, time);
  return &tweens->rotate(self, self.localRotation(), time).from(EndingRotation);
}

void TweenRotateHelper::visitFields(engine::FieldVisitor& v) {
  TweenHelper::visitFields(v);
  v("EndingRotation", EndingRotation);
}

engine::Tween* TweenScaleHelper::makeTween(bool from) {
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens) return nullptr;
  engine::GameObject& self = gameObject();
  if (!from) return &tweens->scale(self, EndPoint, time);
  return &tweens->scale(self, self.localScale(), time).from(EndPoint);
}

void TweenScaleHelper::visitFields(engine::FieldVisitor& v) {
  TweenHelper::visitFields(v);
  v("EndPoint", EndPoint);
}
