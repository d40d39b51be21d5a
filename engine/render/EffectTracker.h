#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class ParticleEffect;

// The visible form the front end gives to animation and particle state, which the engine only
// records: an animator pulses (its object swells and settles) when it starts a clip or a trigger is
// set, and breathes gently while a clip plays; a particle effect sparkles while it plays, brightest
// just after it starts. Triggers are consumed here, as the drawn transition's. Times are the
// world's game time, so a frozen game freezes them too.
class EffectTracker {
 public:
  static constexpr double kPulseSeconds = 0.3;
  static constexpr float kPulseAmount = 0.12f;
  static constexpr float kBreathAmount = 0.02f;
  static constexpr double kBurstSeconds = 1.0;
  static constexpr int kSparkles = 10;

  struct Sparkle {
    Vec2 at;      // in the object's unit square (it may stray a little outside)
    float size;   // 0..1 of the sparkle's full size
    float alpha;  // 0..1
  };

  // The scale factor the animator adds to its object now.
  float pulseScale(Animator& animator, double now);
  // The sparkles of the effect now; none when it is not playing.
  std::vector<Sparkle> sparkles(ParticleEffect& effect, double now);
  // Forgets animators and effects that are gone.
  void sweep();

  std::size_t tracked() const { return animators_.size() + effects_.size(); }

 private:
  struct AnimatorState {
    Ref<Animator> ref;
    int playCount = 0;
    double pulseStart = -1.0e9;
    std::set<std::string> triggers;
  };
  struct EffectState {
    Ref<ParticleEffect> ref;
    int playCount = 0;
    double burstStart = -1.0e9;
  };

  std::unordered_map<const void*, AnimatorState> animators_;
  std::unordered_map<const void*, EffectState> effects_;
};

}  // namespace engine
