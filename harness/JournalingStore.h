#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace harness {

// A preference store that tells another process, through a pipe, about every change it makes:
// one JSON line before a change ("set", "delete", "delete all"; "begin" before the outermost
// batch) and one after it has returned ("done"; "rolled back" for a batch that threw). A line after
// the change is written only once the change is on disk, so the reader knows what a kill at any
// later moment must leave behind.
class JournalingStore final : public engine::PreferenceStore {
 public:
  JournalingStore(std::unique_ptr<engine::PreferenceStore> inner, int fd);

  int getInt(const std::string& key, int defaultValue) const override;
  float getFloat(const std::string& key, float defaultValue) const override;
  std::string getString(const std::string& key, const std::string& defaultValue) const override;
  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) const override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  void batch(const std::function<void()>& writes) override;
  nlohmann::json toJson() const override;

 private:
  void change(nlohmann::json line, const std::function<void()>& apply);
  void send(const nlohmann::json& line) const;

  std::unique_ptr<engine::PreferenceStore> inner_;
  int fd_;
  int depth_ = 0;
};

}  // namespace harness
