#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"

namespace engine::test {

// A world with an input system, and shorthands for building UI in it.
struct UiWorld {
  World world;
  InputSystem& input = world.addSystem(std::make_unique<InputSystem>());

  GameObject& object(const std::string& name, Vec2 position = {}, Vec2 size = {100, 100},
                     GameObject* parent = nullptr) {
    GameObject& o = world.createObject(name, parent);
    o.setLocalPosition(position);
    o.setSize(size);
    return o;
  }
  // An object with an Image, so it takes taps.
  GameObject& image(const std::string& name, Vec2 position = {}, Vec2 size = {100, 100},
                    GameObject* parent = nullptr) {
    GameObject& o = object(name, position, size, parent);
    o.addComponent<Image>();
    return o;
  }
  void tap(Vec2 point) {
    input.tapAt(point);
    world.tick(1.0f / 60.0f);
  }
};

}  // namespace engine::test
