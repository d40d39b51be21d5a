#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/AnalyticsService.h"

namespace testsupport {

// An analytics service that is always available and keeps the names of the events it was sent.
class RecordingAnalytics final : public AnalyticsService {
 public:
  void checkDependencies(std::function<void(DependencyStatus)> done) override {
    done(DependencyStatus::Available);
  }
  void setCollectionEnabled(bool) override {}
  void logEvent(const std::string& name, const std::vector<AnalyticsParameter>&) override {
    events.push_back(name);
  }
  std::string loginEventName() const override { return "login"; }

  bool sent(const std::string& name) const {
    return std::find(events.begin(), events.end(), name) != events.end();
  }

  std::vector<std::string> events;
};

}  // namespace testsupport
