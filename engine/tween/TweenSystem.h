#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
struct TweenTable;

// Which position a move drives.
enum class TweenSpace { Local, World };

// Owns and runs every tween of a world: add one with world.addSystem, then create tweens through
// it. Tweens advance after the updates and routines, each on game or real time. A tween dies
// silently with its target (no callback runs once the target is gone or being destroyed), and the
// scene's tweens end with the scene, except those of objects kept across loads. Tweens run whether
// or not their object is active. Killing and creating tweens from callbacks is safe; a tween made
// during an update first runs on the next one.
class TweenSystem final : public WorldSystem {
 public:
  // The easing of tweens that are given none.
  static constexpr Ease kProjectEase = Ease::OutQuad;

  explicit TweenSystem(World& world);
  ~TweenSystem() override;

  // Transforms.
  Tween& move(GameObject& target, Vec2 to, float duration, TweenSpace space = TweenSpace::Local);
  Tween& moveX(GameObject& target, float to, float duration, TweenSpace space = TweenSpace::Local);
  Tween& moveY(GameObject& target, float to, float duration, TweenSpace space = TweenSpace::Local);
  Tween& scale(GameObject& target, Vec2 to, float duration);
  Tween& scale(GameObject& target, float to, float duration);
  // Local z rotation in degrees, taken literally: 0 to 720 turns twice.
  Tween& rotate(GameObject& target, float degrees, float duration);
  // Out by `amount` and back to the start in a decaying wobble.
  Tween& punchScale(GameObject& target, Vec2 amount, float duration);
  // Random offsets within `amount`, shrinking to nothing; the position is back at its start at
  // the end.
  Tween& shakePosition(GameObject& target, Vec2 amount, float duration);

  // UI.
  Tween& fill(Image& target, float to, float duration);
  // The colour alpha of an Image or a Text.
  Tween& fade(Graphic& target, float alpha, float duration);
  Tween& fade(CanvasGroup& target, float alpha, float duration);
  // The whole colour of an Image or a Text, alpha included.
  Tween& color(Graphic& target, Color to, float duration);

  // Anything else, through a getter and a setter; the tween dies with `target`, and the two are
  // only called while it lives.
  Tween& value(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration);
  Tween& value(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
               float duration);
  Tween& value(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
               float duration);

  Sequence& sequence();

  // The parameter-table style; see TweenTable.
  TweenHandle play(GameObject& target, const TweenTable& table);

  // Ends a tween without its callbacks.
  void kill(TweenHandle handle);
  // Ends every tween whose target is `target` (a fade's target is its Image, not the object);
  // completing puts each at its end value and runs its onComplete.
  void kill(Object& target, bool complete = false);
  // Jumps to the end and runs onComplete.
  void complete(TweenHandle handle);
  void killAll();
  bool isActive(TweenHandle handle) const;
  // Active tweens of `target` (or all when null), sequences counted once with their contents.
  std::size_t activeCount(const Object* target = nullptr) const;

  void setDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease defaultEase() const { return defaultEase_; }

  void afterUpdate(World& world) override;
  void sceneCleared(World& world) override;

 private:
  friend class Sequence;

  Tween& add(Object* target, int dims, Tween::Getter get, Tween::Setter set, TweenValue end, float duration);
  // Takes a top-level tween out of the running list for a sequence.
  std::unique_ptr<Tween> adopt(Tween& tween);
  Tween* find(std::uint64_t id) const;
  template <class F>
  void forEach(F&& f) const;

  World& world_;
  std::vector<std::unique_ptr<Tween>> tweens_;  // null slots are swept after each update
  std::uint64_t nextId_ = 1;
  Ease defaultEase_ = kProjectEase;
  bool updating_ = false;
};

}  // namespace engine
