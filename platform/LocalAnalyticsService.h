#pragma once

#include <filesystem>
#include <optional>

#include "platform/AnalyticsService.h"

namespace engine {
class DataFolder;
}

// The desktop stand-in for an analytics service: appends one JSON line per event to a file,
// {"event": name, "parameters": {name: value, ...}}. It is ready at once; a file that cannot be
// written makes events fail silently, with an error line.
class LocalAnalyticsService final : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit LocalAnalyticsService(std::filesystem::path file);
  // Over kFileName in the user's data folder.
  static std::optional<LocalAnalyticsService> inDataFolder(const engine::DataFolder& folder);

  const std::filesystem::path& file() const { return file_; }
  bool collectionEnabled() const { return collectionEnabled_; }

  void checkDependencies(std::function<void(DependencyStatus)> done) override;
  void setCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
  void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  std::string loginEventName() const override { return "login"; }

 private:
  std::filesystem::path file_;
  bool collectionEnabled_ = false;
};
