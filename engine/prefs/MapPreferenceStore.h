#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PreferenceValue.h"

namespace engine {

// The value logic every backend shares: the entries live in a map that serves all reads, and a
// batch keeps an undo journal so that a throwing batch restores the map exactly. A backend that
// persists the entries overrides the persist hooks; each runs right after the map has changed and
// must not throw. Setting a key to the value and type it already holds changes nothing and reaches
// no hook, unless the backend says its copy of that key may be stale (unsaved()).
class MapPreferenceStore : public PreferenceStore {
 public:
  using Entries = std::unordered_map<std::string, PreferenceValue>;

  int getInt(const std::string& key, int defaultValue = 0) const final;
  float getFloat(const std::string& key, float defaultValue = 0.0f) const final;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const final;
  void setInt(const std::string& key, int value) final;
  void setFloat(const std::string& key, float value) final;
  void setString(const std::string& key, const std::string& value) final;
  bool hasKey(const std::string& key) const final;
  void deleteKey(const std::string& key) final;
  void deleteAll() final;
  void batch(const std::function<void()>& writes) final;
  nlohmann::json toJson() const final;

  const Entries& entries() const { return entries_; }
  // Batches open right now: 0 outside a batch, 1 inside the outermost one.
  int batchDepth() const { return static_cast<int>(marks_.size()); }

 protected:
  explicit MapPreferenceStore(Entries entries = {}) : entries_(std::move(entries)) {}

  // Whether the backend's copy of `key` may differ from memory (an earlier write of it failed), so
  // that setting the value memory holds must still reach persistSet.
  virtual bool unsaved(const std::string& /*key*/) const { return false; }
  virtual void persistSet(const std::string& /*key*/, const PreferenceValue& /*value*/) {}
  virtual void persistDelete(const std::string& /*key*/) {}
  virtual void persistDeleteAll() {}
  // Batch boundaries. batchDepth() counts the batch being opened or closed, so it reads 1 in the
  // hooks of the outermost batch.
  virtual void persistBatchBegin() {}
  virtual void persistBatchCommit() {}
  virtual void persistBatchRollback() {}

 private:
  template <class T>
  T read(const std::string& key, const T& defaultValue) const;
  void store(const std::string& key, PreferenceValue value);
  void rollBackTo(std::size_t mark);

  Entries entries_;
  // Inside a batch: each change's key and the value it replaced (none if the key was absent).
  std::vector<std::pair<std::string, std::optional<PreferenceValue>>> undo_;
  // Per open batch, the journal length when it began.
  std::vector<std::size_t> marks_;
};

}  // namespace engine
