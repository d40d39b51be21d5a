#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The game's save: a flat key-value store of integers, floats and strings under case-sensitive
// keys. Each key holds one value of one type; reading it as another type gives the caller's
// default, and writing it with another type replaces it. Every write is durable when the setter
// returns (outside a batch).
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float getFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  virtual void deleteKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;
  // Runs `writes` as one atomic change: all of its writes land together or, if it throws, none do
  // (memory and disk both roll back, the exception propagates). Nested batches join the outer one.
  virtual void batch(const std::function<void()>& writes) = 0;
  // Every entry as a JSON object {key: value} (ints as integers, floats as numbers, strings), for
  // dumps.
  virtual nlohmann::json toJson() const = 0;
};

}  // namespace engine
