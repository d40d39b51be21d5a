#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/testing/TestWorld.h"

namespace testsupport {

// Runs frames of the world until `done` holds, for at most 10 s of wall-clock time: a download runs
// on its own thread, in real time, while the world's frames cost none.
inline bool framesUntil(engine::testing::TestWorld& world, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    world.advanceFrames(1);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  return done();
}

}  // namespace testsupport
