/*
 * Appends analytics events to a local file as JSON lines, opening the file afresh for each one.
 * Collection starts switched off, so events logged before setCollectionEnabled(true) are dropped
 * without a log line.
 */
#include "platform/LocalAnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/services/DataFolder.h"

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<LocalAnalyticsService> LocalAnalyticsService::inDataFolder(const engine::DataFolder& folder) {
  auto path = folder.file(kFileName);
  if (!path) return std::nullopt;
  return LocalAnalyticsService(std::move(*path));
}

void LocalAnalyticsService::checkDependencies(std::function<void(DependencyStatus)> done) {
  // Answers before returning, on the caller's own thread; an empty callback is skipped.
  if (done) done(file_.empty() ? DependencyStatus::UnavailableMissing : DependencyStatus::Available);
}

void LocalAnalyticsService::logEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
  if (!collectionEnabled_) return;
  nlohmann::json line = {{"event", name}, {"parameters", nlohmann::json::object()}};
  for (const auto& parameter : parameters) {
    // Each value keeps its own type, so an integer 3 is written as a number, not as text. If a
    // name repeats, the last value wins.
    std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
  }
  std::ofstream out(file_, std::ios::app);
  // Text the game built may hold ill-formed UTF-8; it is replaced rather than refused.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushed so that a failed write already shows in the stream state tested next.
  out.flush();
  if (!out) engine::logError("Analytics: could not append to ", file_.string());
}
