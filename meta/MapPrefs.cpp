/*
 * Reads and writes saved integers through the world's preference store, which is looked up on each
 * call. With no store, a read gives the caller's default and a write is dropped.
 */
#include "meta/MapPrefs.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

namespace map_prefs {

engine::PreferenceStore* store(engine::World& world) { return world.service<engine::PreferenceStore>(); }

int get(engine::World& world, const std::string& key, int absent) {
  const auto* prefs = store(world);
  return prefs ? prefs->getInt(key, absent) : absent;
}

void set(engine::World& world, const std::string& key, int value) {
  if (auto* prefs = store(world)) prefs->setInt(key, value);
}

// A stored 95 reads as 90 and a stored -1 as 0; the saved value itself is left alone.
int levelNumber(engine::World& world) { return std::clamp(get(world, GameConstants::levelNumber), 0, 90); }

int keys(engine::World& world) { return get(world, GameConstants::keyValue); }

int energy(engine::World& world) { return get(world, GameConstants::totalEnergy); }

}  // namespace map_prefs
