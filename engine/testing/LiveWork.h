#pragma once

#include <cstddef>
#include <functional>

namespace engine {
class World;
}

namespace engine::testing {

class TestWorld;

// What a world has running at one moment: timed routines, delayed calls and tweens (sequences
// counted once with their contents). Work that outlives its purpose shows up here as a count that
// grows with the number of times the player did something.
struct LiveWork {
  std::size_t routines = 0;
  std::size_t calls = 0;
  std::size_t tweens = 0;

  bool operator==(const LiveWork&) const = default;
};

// Counts what runs now; tweens are 0 in a world without a tween system.
LiveWork liveWork(World& world);

// The most of each kind seen after any of `rounds` rounds, each `round()` followed by
// `framesPerRound` frames. A storm of taps or loads that leaves work behind gives a peak that
// keeps rising with `rounds`.
LiveWork peakLiveWork(TestWorld& t, int rounds, const std::function<void()>& round, int framesPerRound = 1);

}  // namespace engine::testing
