#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine::test {

// A world with a tween system and one object. Frames are 1/8 s, exact in binary, so checkpoints
// land on whole steps.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.125f;

  World world;
  TweenSystem& tweens = world.addSystem(std::make_unique<TweenSystem>(world));
  GameObject& obj = world.createObject("Obj");
  std::vector<std::string> log;

  void run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-6f; t += kStep) world.tick(kStep);
  }
  // A callback that appends `name` to the log.
  std::function<void()> note(std::string name) {
    return [this, name] { log.push_back(name); };
  }
};

}  // namespace engine::test
