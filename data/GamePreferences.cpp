/*
 * Finds the preference store of a world and falls back to one that discards writes, so callers
 * always get a usable reference and need no null check.
 */
#include "data/GamePreferences.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

class DiscardingPreferenceStore final : public engine::PreferenceStore {
 public:
  int getInt(const std::string&, int defaultValue) const override { return defaultValue; }
  float getFloat(const std::string&, float defaultValue) const override { return defaultValue; }
  std::string getString(const std::string&, const std::string& defaultValue) const override {
    return defaultValue;
  }
  void setInt(const std::string&, int) override {}
  void setFloat(const std::string&, float) override {}
  void setString(const std::string&, const std::string&) override {}
  // Agrees with the getters, which return the caller's default as if no key had been written.
  bool hasKey(const std::string&) const override { return false; }
  void deleteKey(const std::string&) override {}
  void deleteAll() override {}
  // The callback must still run, since callers such as GameEconomy::trySpend set their result
  // inside it.
  void batch(const std::function<void()>& writes) override { writes(); }
  nlohmann::json toJson() const override { return nlohmann::json::object(); }
};

}  // namespace

engine::PreferenceStore& GamePreferences::of(const engine::World& world) {
  if (auto* store = world.service<engine::PreferenceStore>()) return *store;
  // Stateless, so one instance can serve every world.
  static DiscardingPreferenceStore discarding;
  // Logged on each call that finds no store, not just the first.
  engine::logError("No preference store is set: progress is not saved");
  return discarding;
}
