/*
 * Creates, advances and frees the tweens of a world. The creation methods wrap a property of the
 * target in a getter and a setter and pass them to add(), while play() picks among them from a
 * table. afterUpdate() moves each running tween's clock forward through Tween::goTo(). Ending a
 * tween only sets killed_; the sweep at the end of afterUpdate() frees it, so pointers and indices
 * hold while callbacks create or kill tweens. Tweens inside a sequence are not in tweens_, so
 * lookups reach them through forEach().
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

TweenValue one(float x) { return TweenValue{{x, 0.0f, 0.0f, 0.0f}}; }
TweenValue two(Vec2 v) { return TweenValue{{v.x, v.y, 0.0f, 0.0f}}; }
TweenValue four(Color c) { return TweenValue{{c.r, c.g, c.b, c.a}}; }
Vec2 asVec2(const TweenValue& v) { return {v.v[0], v.v[1]}; }
Color asColor(const TweenValue& v) { return {v.v[0], v.v[1], v.v[2], v.v[3]}; }

// Position accessors for one space; the setters are only called while the target lives.
Vec2 readPosition(const GameObject* o, TweenSpace space) {
  return space == TweenSpace::World ? o->position() : o->localPosition();
}
void writePosition(GameObject* o, TweenSpace space, Vec2 p) {
  if (space == TweenSpace::World) {
    o->setPosition(p);
  } else {
    o->setLocalPosition(p);
  }
}

// A table's onComplete method: called on every component of the object that has it.
void callMethod(GameObject& object, const std::string& method) {
  // The methods called below may add or destroy components, so the loop runs over its own list of
  // Refs and checks each again before its call.
  std::vector<Ref<Component>> components;
  for (const auto& c : object.components()) components.emplace_back(c.get());
  bool found = false;
  for (auto& ref : components) {
    Component* c = ref.get();
    if (!c || c->destroying()) continue;
    if (const auto* m = ComponentRegistry::findMethod(*c, method)) {
      found = true;
      (*m)(*c, std::string());
    }
  }
  if (!found) logError("tween end: no component of ", object.path(), " has a method \"", method, "\"");
}

}  // namespace

TweenSystem::TweenSystem(World& world) : world_(world) {}

TweenSystem::~TweenSystem() = default;

Tween& TweenSystem::add(Object* target, int dims, Tween::Getter get, Tween::Setter set, TweenValue end,
                        float duration) {
  // Each tween has its own heap allocation, so the returned reference survives growth of tweens_.
  // Ids start at 1, which leaves 0 to mean no tween. The default ease is read here, so changing it
  // later does not affect this tween.
  tweens_.push_back(std::make_unique<Tween>(TweenKey{}, nextId_++, target, dims, std::move(get),
                                            std::move(set), end, duration, defaultEase_));
  return *tweens_.back();
}

Tween& TweenSystem::move(GameObject& target, Vec2 to, float duration, TweenSpace space) {
  GameObject* o = &target;
  return add(
      o, 2, [o, space] { return two(readPosition(o, space)); },
      [o, space](const TweenValue& v) { writePosition(o, space, asVec2(v)); }, two(to), duration);
}

Tween& TweenSystem::moveX(GameObject& target, float to, float duration, TweenSpace space) {
  GameObject* o = &target;
  return add(
      o, 1, [o, space] { return one(readPosition(o, space).x); },
      [o, space](const TweenValue& v) {
        // The other axis stays free for other tweens and code.
        writePosition(o, space, {v.v[0], readPosition(o, space).y});
      },
      one(to), duration);
}

Tween& TweenSystem::moveY(GameObject& target, float to, float duration, TweenSpace space) {
  GameObject* o = &target;
  return add(
      o, 1, [o, space] { return one(readPosition(o, space).y); },
      [o, space](const TweenValue& v) {
        writePosition(o, space, {readPosition(o, space).x, v.v[0]});
      },
      one(to), duration);
}

Tween& TweenSystem::scale(GameObject& target, Vec2 to, float duration) {
  GameObject* o = &target;
  return add(
      o, 2, [o] { return two(o->localScale()); }, [o](const TweenValue& v) { o->setLocalScale(asVec2(v)); },
      two(to), duration);
}

Tween& TweenSystem::scale(GameObject& target, float to, float duration) {
  return scale(target, Vec2{to, to}, duration);
}

Tween& TweenSystem::rotate(GameObject& target, float degrees, float duration) {
  GameObject* o = &target;
  return add(
      o, 1, [o] { return one(o->localRotation()); },
      [o](const TweenValue& v) { o->setLocalRotation(v.v[0]); }, one(degrees), duration);
}

Tween& TweenSystem::punchScale(GameObject& target, Vec2 amount, float duration) {
  Tween& t = scale(target, amount, duration);
  t.setShape(Tween::Shape::Punch);
  // Offset makes change_ equal to amount; an Absolute end would swing by amount minus the current
  // scale.
  t.setEndMode(Tween::EndMode::Offset);
  return t;
}

Tween& TweenSystem::shakePosition(GameObject& target, Vec2 amount, float duration) {
  Tween& t = move(target, amount, duration);
  t.setShape(Tween::Shape::Shake);
  // As an offset, amount is the largest shift per axis: 10 gives up to 10 units either way, less
  // as the shake runs on.
  t.setEndMode(Tween::EndMode::Offset);
  return t;
}

Tween& TweenSystem::fill(Image& target, float to, float duration) {
  Image* image = &target;
  return add(
      image, 1, [image] { return one(image->fillAmount()); },
      [image](const TweenValue& v) { image->setFillAmount(v.v[0]); }, one(to), duration);
}

Tween& TweenSystem::fade(Graphic& target, float alpha, float duration) {
  Graphic* g = &target;
  return add(
      g, 1, [g] { return one(g->alpha()); }, [g](const TweenValue& v) { g->setAlpha(v.v[0]); }, one(alpha),
      duration);
}

Tween& TweenSystem::fade(CanvasGroup& target, float alpha, float duration) {
  CanvasGroup* group = &target;
  return add(
      group, 1, [group] { return one(group->alpha()); },
      [group](const TweenValue& v) { group->setAlpha(v.v[0]); }, one(alpha), duration);
}

Tween& TweenSystem::color(Graphic& target, Color to, float duration) {
  Graphic* g = &target;
  return add(
      g, 4, [g] { return four(g->color()); }, [g](const TweenValue& v) { g->setColor(asColor(v)); }, four(to),
      duration);
}

// An empty getter reads as 0 and an empty setter is skipped, so either may be left out.
Tween& TweenSystem::value(Object& target, std::function<float()> get, std::function<void(float)> set,
                          float to, float duration) {
  return add(
      &target, 1, [get = std::move(get)] { return one(get ? get() : 0.0f); },
      [set = std::move(set)](const TweenValue& v) {
        if (set) set(v.v[0]);
      },
      one(to), duration);
}

Tween& TweenSystem::value(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                          float duration) {
  return add(
      &target, 2, [get = std::move(get)] { return two(get ? get() : Vec2{}); },
      [set = std::move(set)](const TweenValue& v) {
        if (set) set(asVec2(v));
      },
      two(to), duration);
}

Tween& TweenSystem::value(Object& target, std::function<Color()> get, std::function<void(Color)> set,
                          Color to, float duration) {
  return add(
      &target, 4, [get = std::move(get)] { return four(get ? get() : Color{}); },
      [set = std::move(set)](const TweenValue& v) {
        if (set) set(asColor(v));
      },
      four(to), duration);
}

Sequence& TweenSystem::sequence() {
  auto seq = std::make_unique<Sequence>(TweenKey{}, nextId_++, *this);
  Sequence& ref = *seq;
  tweens_.push_back(std::move(seq));
  return ref;
}

TweenHandle TweenSystem::play(GameObject& target, const TweenTable& table) {
  const TweenSpace space = table.isLocal ? TweenSpace::Local : TweenSpace::World;
  const bool bySpeed = table.speed > 0.0f;
  // A speed takes the place of the duration here; setSpeedBased() further down has capture() turn
  // it into seconds.
  const float duration = bySpeed ? table.speed : table.time;
  const Vec2 scaleNow = target.localScale();
  // Both are read before any tween is made, because from() moves the target at once and the From
  // kinds need the old value as their end.
  const Vec2 posNow = space == TweenSpace::World ? target.position() : target.localPosition();
  const auto& x = table.x;
  const auto& y = table.y;
  Tween* t = nullptr;
  switch (table.kind) {
    case TweenKind::MoveTo:
    case TweenKind::MoveBy:
    case TweenKind::MoveFrom: {
      // From: the given axes are the start, the current position the end.
      const bool fromGiven = table.kind == TweenKind::MoveFrom;
      if (x && y) {
        t = &move(target, fromGiven ? posNow : Vec2{*x, *y}, duration, space);
        if (fromGiven) t->from(Vec2{*x, *y});
      } else if (x) {
        t = &moveX(target, fromGiven ? posNow.x : *x, duration, space);
        if (fromGiven) t->from(*x);
      } else if (y) {
        t = &moveY(target, fromGiven ? posNow.y : *y, duration, space);
        if (fromGiven) t->from(*y);
      }
      if (t && table.kind == TweenKind::MoveBy) t->setRelative();
      break;
    }
    case TweenKind::ScaleTo:
      // A missing axis is held at the scale it has now, since this tween writes both.
      if (x || y) t = &scale(target, Vec2{x.value_or(scaleNow.x), y.value_or(scaleNow.y)}, duration);
      break;
    case TweenKind::ScaleBy:
      if (x || y) {
        // A missing factor is 1, which leaves that axis unchanged; a factor of 1.5 on a scale of 2
        // ends at 3.
        t = &scale(target, Vec2{x.value_or(1.0f), y.value_or(1.0f)}, duration);
        t->setEndMode(Tween::EndMode::Factor);
      }
      break;
    case TweenKind::ScaleFrom:
      if (x || y) {
        t = &scale(target, scaleNow, duration);
        t->from(Vec2{x.value_or(scaleNow.x), y.value_or(scaleNow.y)});
      }
      break;
    case TweenKind::RotateTo:
      if (table.z) {
        // The tween drives local rotation, so a world angle loses the parent's share: a target of
        // 90 under a parent at 30 becomes 60 local. The parent is read once, now, and not followed
        // later.
        const float parentRotation = target.rotation() - target.localRotation();
        t = &rotate(target, table.isLocal ? *table.z : *table.z - parentRotation, duration);
      }
      break;
    case TweenKind::RotateBy:
      // z counts whole turns here: 0.5 is 180 degrees.
      if (table.z) t = &rotate(target, *table.z * 360.0f, duration).setRelative();
      break;
    case TweenKind::PunchScale:
      // Punch and shake take table.time even when a speed is set, as their amount is a swing and
      // not a distance to cover.
      if (x || y) t = &punchScale(target, Vec2{x.value_or(0.0f), y.value_or(0.0f)}, table.time);
      break;
    case TweenKind::ShakePosition:
      if (x || y) t = &shakePosition(target, Vec2{x.value_or(0.0f), y.value_or(0.0f)}, table.time);
      break;
  }
  if (!t) {
    logError("tween ", tweenKindName(table.kind), " on ", target.path(), " has no axis to drive; not played");
    return {};
  }
  if (bySpeed && table.kind != TweenKind::PunchScale && table.kind != TweenKind::ShakePosition) {
    t->setSpeedBased();
  }
  if (!table.easeType.empty()) t->setEase(table.easeType);
  t->setDelay(table.delay);
  // With -1 loops the tween does not finish by itself, so onComplete then runs only if the tween
  // is completed by a call.
  if (table.loopType == TableLoop::Loop) t->setLoops(-1, LoopType::Restart);
  if (table.loopType == TableLoop::PingPong) t->setLoops(-1, LoopType::Yoyo);
  if (table.onComplete || !table.onCompleteMethod.empty()) {
    t->onComplete(
        [done = table.onComplete, method = table.onCompleteMethod, object = Ref<GameObject>(target)] {
          // done() may destroy the object, so the Ref is read only after it.
          if (done) done();
          if (GameObject* o = object.get(); o && !method.empty()) callMethod(*o, method);
        });
  }
  return t->handle();
}

std::unique_ptr<Tween> TweenSystem::adopt(Tween& tween) {
  for (auto& slot : tweens_) {
    // Leaves a null slot behind instead of erasing it, so a running loop over tweens_ keeps its
    // indices; the next sweep removes it.
    if (slot.get() == &tween) return std::move(slot);
  }
  logError("a tween of another system cannot join this sequence");
  return nullptr;
}

template <class F>
void TweenSystem::forEach(F&& f) const {
  // Sizes are read as we go: callbacks run from f may add tweens.
  auto visit = [&f](auto& self, Tween& t) -> void {
    f(t);
    // Children live in entries_, at any depth, and are visited after their sequence. Killed and
    // finished tweens are visited too, so f has to filter them.
    if (auto* seq = dynamic_cast<Sequence*>(&t)) {
      for (std::size_t i = 0; i < seq->entries_.size(); ++i) {
        if (Tween* child = seq->entries_[i].tween.get()) self(self, *child);
      }
    }
  };
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (Tween* t = tweens_[i].get()) visit(visit, *t);
  }
}

Tween* TweenSystem::find(std::uint64_t id) const {
  if (id == 0) return nullptr;
  Tween* found = nullptr;
  forEach([&](Tween& t) {
    if (!found && t.id_ == id) found = &t;
  });
  if (!found) return nullptr;
  // A child counts as ended once any sequence around it has, even if its own flags are clear.
  for (const Tween* a = found; a; a = a->parent_) {
    if (a->killed_ || a->finished_) return nullptr;
  }
  return found;
}

void TweenSystem::kill(TweenHandle handle) {
  if (Tween* t = find(handle.id)) t->killed_ = true;
}

void TweenSystem::complete(TweenHandle handle) {
  Tween* t = find(handle.id);
  if (!t) return;
  if (t->alive()) t->completeNow();
  // Set last, because call() runs no callback on a killed tween.
  t->killed_ = true;
}

void TweenSystem::kill(Object& target, bool complete) {
  std::vector<Tween*> matches;
  forEach([&](Tween& t) {
    if (!t.killed_ && !t.finished_ && t.target_.get() == &target) matches.push_back(&t);
  });
  // Tweens are freed only after an update, so these stay valid while callbacks run.
  for (Tween* t : matches) {
    // alive() is asked for each tween, as an earlier callback may have destroyed the target.
    if (complete && t->alive()) t->completeNow();
    t->killed_ = true;
  }
}

void TweenSystem::killAll() {
  for (auto& t : tweens_) {
    if (t) t->killed_ = true;
  }
}

bool TweenSystem::isActive(TweenHandle handle) const { return find(handle.id) != nullptr; }

std::size_t TweenSystem::activeCount(const Object* target) const {
  std::size_t n = 0;
  for (const auto& t : tweens_) {
    if (!t || t->killed_ || t->finished_ || !t->alive()) continue;
    if (!target || t->target_.get() == target) ++n;
  }
  return n;
}

void TweenSystem::afterUpdate(World& world) {
  // Entered again from a callback, this would free tweens the outer loop is still using.
  if (updating_) return;
  updating_ = true;
  const Time& time = world.time();
  const bool frozen = world.timeScale() <= 0.0f;
  // Tweens created by callbacks from here on wait for the next update.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->killed_) continue;
    if (!t->alive()) {
      t->killed_ = true;
      continue;
    }
    // A frozen tween is skipped whole: its clock stands still and its setter does not run, so
    // other code may move the target meanwhile.
    if (!t->unscaled_ && frozen) continue;
    // elapsed_ includes the delay, which goTo() takes off: 0.35 with a delay of 0.1 is 0.25 into
    // the tween.
    t->elapsed_ += t->unscaled_ ? time.unscaledDeltaTime() : time.deltaTime();
    t->goTo(t->elapsed_, true);
    if (t->finished_) t->killed_ = true;
  }
  // Runs after the loop because it shifts the slots; it drops finished and killed tweens and the
  // empty slots of adopted ones.
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; });
  updating_ = false;
}

void TweenSystem::sceneCleared(World& world) {
  for (auto& t : tweens_) {
    if (!t || t->killed_) continue;
    // targetObject_ is a raw pointer, so alive() is asked first. A tween with no target has no
    // owner and ends with the scene.
    const GameObject* owner = t->alive() ? t->targetObject_ : nullptr;
    if (!owner || !world.keptAcrossLoads(*owner)) t->killed_ = true;
  }
}

}  // namespace engine
