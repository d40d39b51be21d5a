#pragma once

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine

// How the game's data classes reach the save. With no store set on the world (a misconfigured run
// or test), an error is logged and a store that keeps nothing stands in: reads give the
// caller's default and writes are dropped, so the game runs without saving rather than crashing.
class GamePreferences {
 public:
  GamePreferences() = delete;
  static engine::PreferenceStore& of(const engine::World& world);
};
