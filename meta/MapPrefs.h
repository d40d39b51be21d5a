#pragma once

#include <string>

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine

// Small reads of the save shared by the map's components. Each falls back to a safe value when
// the world has no preference store (a scene opened without the game's services).
namespace map_prefs {

engine::PreferenceStore* store(engine::World& world);
int get(engine::World& world, const std::string& key, int absent = 0);
void set(engine::World& world, const std::string& key, int value);
// "LevelNumber", the highest completed level, clamped to 0..90.
int levelNumber(engine::World& world);
// "KeyValueOfResturent", the keys won.
int keys(engine::World& world);
// The economy's energy total.
int energy(engine::World& world);

}  // namespace map_prefs
