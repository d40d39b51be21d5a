#pragma once

#include <optional>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app::bot {

// Finds a control as a player knows it, by what it does: the first shown, interactable button in
// draw order whose tap calls `method` (with exactly `argument`, when one is given). Buttons whose
// taps are wired in code have no such call and are found through their components instead.
class ButtonLookup {
 public:
  static engine::GameObject* find(engine::World& world, std::string_view method,
                                  std::optional<std::string_view> argument = std::nullopt);
};

}  // namespace app::bot
