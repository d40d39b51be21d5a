#pragma once

#include <utility>

#include "engine/prefs/MapPreferenceStore.h"

namespace engine {

// Preferences held in memory only, for tests and saves no one reads again; optionally seeded with
// entries.
class MemoryPreferenceStore final : public MapPreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  explicit MemoryPreferenceStore(Entries entries) : MapPreferenceStore(std::move(entries)) {}
};

}  // namespace engine
