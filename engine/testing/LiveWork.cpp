/*
 * Takes snapshots of the scheduler's and tween system's counters and keeps the highest values
 * across repeated rounds.
 */
#include "engine/testing/LiveWork.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenSystem.h"

namespace engine::testing {

LiveWork liveWork(World& world) {
  LiveWork work;
  work.routines = world.scheduler().routineCount();
  work.calls = world.scheduler().callCount();
  if (const auto* tweens = world.system<TweenSystem>()) work.tweens = tweens->activeCount();
  return work;
}

LiveWork peakLiveWork(TestWorld& t, int rounds, const std::function<void()>& round, int framesPerRound) {
  // The load before the first round counts too, so zero rounds return the present counts.
  LiveWork peak = liveWork(t.world());
  for (int i = 0; i < rounds; ++i) {
    round();
    t.advanceFrames(framesPerRound);
    const LiveWork now = liveWork(t.world());
    // Each count peaks on its own, so the three results may come from different rounds.
    peak.routines = std::max(peak.routines, now.routines);
    peak.calls = std::max(peak.calls, now.calls);
    peak.tweens = std::max(peak.tweens, now.tweens);
  }
  return peak;
}

}  // namespace engine::testing
