#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, pauses and calls, made by TweenSystem::sequence(). Tweens given to it
// stop running on their own and play at their place in the timeline; it runs linearly (no ease)
// and loops as a whole. A tween's delay counts as part of its place.
//   tweens.sequence()
//       .append(tweens.scale(icon, 1.2f, 0.1f))
//       .append(tweens.scale(icon, 1.0f, 0.1f))
//       .appendInterval(0.5f)
//       .appendCallback([&] { hide(); });
class Sequence final : public Tween {
 public:
  Sequence(TweenKey, std::uint64_t id, TweenSystem& system);
  ~Sequence() override;

  // After everything added so far.
  Sequence& append(Tween& tween);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(Callback callback);
  // Alongside the last tween, pause or call added.
  Sequence& join(Tween& tween);
  // At `time` seconds from the sequence's start.
  Sequence& insert(float time, Tween& tween);
  Sequence& insertCallback(float time, Callback callback);
  // Ties the sequence to an object: it dies with it, and kill(object) ends it.
  Sequence& setTarget(Object& target);

  Sequence& setDelay(float seconds);
  // Incremental plays as Restart for a sequence.
  Sequence& setLoops(int count, LoopType type = LoopType::Restart);
  Sequence& setUnscaled(bool unscaled = true);
  Sequence& onStart(Callback callback);
  Sequence& onUpdate(Callback callback);
  Sequence& onComplete(Callback callback);
  // Meaningless for a timeline.
  Sequence& setEase(Ease) = delete;
  Sequence& setEase(std::string_view) = delete;
  Sequence& setRelative(bool) = delete;
  Sequence& setSpeedBased(bool) = delete;
  Sequence& from(float) = delete;
  Sequence& from(Vec2) = delete;
  Sequence& from(Color) = delete;

 private:
  friend class TweenSystem;

  struct Entry {
    double at = 0.0;
    std::unique_ptr<Tween> tween;  // or
    Callback callback;
  };

  void capture() override {}
  void position(int cycle, double cycleTime, bool fire) override;
  void rewind() override;
  void add(double at, Tween* tween, Callback callback);
  // Plays the timeline from `from` to `to` (either way; callbacks only run going forwards).
  void sweep(double from, double to, bool fire);
  void rewindChildren();

  TweenSystem& system_;
  std::vector<Entry> entries_;  // by time, then order added
  double end_ = 0.0;
  double lastAt_ = 0.0;
  int playedCycle_ = -1;
  double playedTime_ = -1.0;  // -1: before the start, so calls at 0 run
};

}  // namespace engine
