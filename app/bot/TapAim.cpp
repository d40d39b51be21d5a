/*
 * Finds a world point where a tap would reach a given object, by trying nine fixed spots of its
 * rectangle in order and keeping the first that passes both the screen bounds and the engine's hit
 * test.
 */
#include "app/bot/TapAim.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/InputSystem.h"

namespace app::bot {
namespace {

// The design screen: 1080 x 1920 around the origin.
constexpr float kHalfWidth = 540.0f;
constexpr float kHalfHeight = 960.0f;

// The edges count as on screen: x = 540 passes, 541 does not.
bool onScreen(engine::Vec2 p) { return std::fabs(p.x) <= kHalfWidth && std::fabs(p.y) <= kHalfHeight; }

}  // namespace

std::optional<engine::Vec2> TapAim::pointOn(engine::World& world, const engine::GameObject& target) {
  const auto* input = world.system<engine::InputSystem>();
  // Without an input system there is no hit test to ask, so the answer is empty, as it is for an
  // inactive or dying object.
  if (!input || !target.activeInHierarchy() || target.destroying()) return std::nullopt;
  // The centre first, then a ring further out: a finger aims at the middle of what it sees.
  static constexpr std::array<engine::Vec2, 9> kSpots = {{{0.0f, 0.0f},
                                                          {0.0f, -0.3f},
                                                          {0.0f, 0.3f},
                                                          {-0.3f, 0.0f},
                                                          {0.3f, 0.0f},
                                                          {-0.3f, -0.3f},
                                                          {0.3f, -0.3f},
                                                          {-0.3f, 0.3f},
                                                          {0.3f, 0.3f}}};
  const engine::Vec2 size = target.size();
  for (const engine::Vec2 spot : kSpots) {
    // Spots are fractions of the size: for a 200 x 100 object, {-0.3, 0.3} becomes local (-60, 30)
    // before the transform to world space.
    const engine::Vec2 point = target.localToWorld(spot * size);
    if (!onScreen(point)) continue;
    if (input->hitTest(world, point) == &target) return point;
  }
  return std::nullopt;
}

}  // namespace app::bot
