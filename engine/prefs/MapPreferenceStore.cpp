/*
 * Holds preferences in a map that answers every read, and passes each change on to the backend
 * through the persist hooks. The three setters meet in one private path, which skips writes that
 * change nothing. While a batch is open, each change first journals the value it replaces, and a
 * throwing batch replays that journal backwards. The stack of marks says where each nested batch
 * began in it.
 */
#include "engine/prefs/MapPreferenceStore.h"

#include <bit>
#include <cstdint>
#include <variant>

namespace engine {
namespace {

// The same type and the same value; floats by their bits, so -0 replaces 0 and a NaN is itself.
bool identical(const PreferenceValue& held, const PreferenceValue& value) {
  if (held.index() != value.index()) return false;
  if (const float* f = std::get_if<float>(&held)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(value));
  }
  return held == value;
}

}  // namespace

template <class T>
T MapPreferenceStore::read(const std::string& key, const T& defaultValue) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return defaultValue;
  // Null when the key holds another type, so getInt on a key holding 2.5f returns the default.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

int MapPreferenceStore::getInt(const std::string& key, int defaultValue) const {
  return read<int>(key, defaultValue);
}

float MapPreferenceStore::getFloat(const std::string& key, float defaultValue) const {
  return read<float>(key, defaultValue);
}

std::string MapPreferenceStore::getString(const std::string& key, const std::string& defaultValue) const {
  return read<std::string>(key, defaultValue);
}

bool MapPreferenceStore::hasKey(const std::string& key) const { return entries_.contains(key); }

void MapPreferenceStore::setInt(const std::string& key, int value) { store(key, value); }
void MapPreferenceStore::setFloat(const std::string& key, float value) { store(key, value); }
void MapPreferenceStore::setString(const std::string& key, const std::string& value) { store(key, value); }

void MapPreferenceStore::store(const std::string& key, PreferenceValue value) {
  auto it = entries_.find(key);
  // Start-up code sets many keys to what the save already holds; rewriting them would cost a
  // disk commit each.
  if (it != entries_.end() && identical(it->second, value) && !unsaved(key)) return;
  // The old value must be journaled before the map is overwritten; an empty optional records that
  // the key was absent.
  if (!marks_.empty()) {
    undo_.emplace_back(key, it == entries_.end() ? std::nullopt : std::optional(it->second));
  }
  if (it == entries_.end()) {
    it = entries_.emplace(key, std::move(value)).first;
  } else {
    it->second = std::move(value);
  }
  // Passes the map's copy, since value has been moved from by now.
  persistSet(key, it->second);
}

void MapPreferenceStore::deleteKey(const std::string& key) {
  // Disk is told even when memory lacks the key, so a delete that failed to reach disk earlier can
  // be retried.
  if (auto node = entries_.extract(key); node && !marks_.empty()) {
    undo_.emplace_back(key, std::move(node.mapped()));
  }
  persistDelete(key);
}

void MapPreferenceStore::deleteAll() {
  if (!marks_.empty()) {
    for (auto& [key, value] : entries_) undo_.emplace_back(key, std::move(value));
  }
  entries_.clear();
  persistDeleteAll();
}

void MapPreferenceStore::batch(const std::function<void()>& writes) {
  // Pushed before the begin hook and popped after the closing one, so batchDepth() counts this
  // batch in both.
  marks_.push_back(undo_.size());
  persistBatchBegin();
  try {
    writes();
  } catch (...) {
    rollBackTo(marks_.back());
    persistBatchRollback();
    marks_.pop_back();
    throw;
  }
  persistBatchCommit();
  marks_.pop_back();
  // An inner batch leaves its journal entries, because the outer one may still throw and must undo
  // them too.
  if (marks_.empty()) undo_.clear();
}

void MapPreferenceStore::rollBackTo(std::size_t mark) {
  // Newest first, so the oldest value wins: a key at 1 set to 2, then 3, goes back to 2, then 1.
  while (undo_.size() > mark) {
    auto& [key, previous] = undo_.back();
    if (previous) {
      entries_.insert_or_assign(std::move(key), std::move(*previous));
    } else {
      entries_.erase(key);
    }
    undo_.pop_back();
  }
}

nlohmann::json MapPreferenceStore::toJson() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& entry : entries_) {
    std::visit([&out, &entry](const auto& v) { out[entry.first] = v; }, entry.second);
  }
  return out;
}

}  // namespace engine
