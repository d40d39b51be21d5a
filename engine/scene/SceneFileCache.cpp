/*
 * Keeps expanded scene files in memory and hands one out only while the text of each of its
 * sources equals what was stored with it. A lookup tries the map first, then the baked scenes if
 * there are any, and keeps what the bake gives for later lookups.
 */
#include "engine/scene/SceneFileCache.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/scene/BakedScenes.h"

namespace engine {

std::optional<std::string> SceneFileCache::readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

SceneFileCache::SceneFileCache() = default;
SceneFileCache::SceneFileCache(std::filesystem::path bake)
    : baked_(std::make_unique<BakedScenes>(std::move(bake))) {}
// Defined here because destroying the unique_ptr needs BakedScenes to be complete, and the header
// only declares it.
SceneFileCache::~SceneFileCache() = default;

std::shared_ptr<const SceneFileCache::Entry> SceneFileCache::find(const std::filesystem::path& file) {
  std::shared_ptr<const Entry> entry;
  {
    // The lock covers the map alone; the copied pointer keeps the entry alive if another thread
    // replaces it.
    std::lock_guard lock(mutex_);
    auto it = entries_.find(file.string());
    if (it != entries_.end()) entry = it->second;
  }
  if (!entry) {
    // The bake checks its own sources.
    if (!baked_) return nullptr;
    entry = baked_->load(file);
    if (entry) store(file, entry);
    return entry;
  }
  // Comparing the texts costs a read of each file, far less than parsing and expanding them.
  for (const auto& [source, text] : entry->sources) {
    const auto now = readText(source);
    // The stale entry stays in the map until store() overwrites it.
    if (!now || *now != text) return nullptr;
  }
  return entry;
}

void SceneFileCache::store(const std::filesystem::path& file, std::shared_ptr<const Entry> entry) {
  std::lock_guard lock(mutex_);
  entries_[file.string()] = std::move(entry);
}

}  // namespace engine
