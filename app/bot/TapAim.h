#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app::bot {

// Where a finger goes to tap an object: its centre, or failing that another point of its rectangle,
// where the engine's hit test finds that very object (and not something drawn over it or a child
// with a tap of its own) and that lies on the screen.
class TapAim {
 public:
  static std::optional<engine::Vec2> pointOn(engine::World& world, const engine::GameObject& target);
};

}  // namespace app::bot
