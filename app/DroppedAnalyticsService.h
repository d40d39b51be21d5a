#pragma once

#include <string>
#include <vector>

#include "platform/AnalyticsService.h"

namespace app {

// Analytics for a save that cannot be written: ready at once, and every event is dropped, where
// the file of the save's folder would refuse each one with an error line.
class DroppedAnalyticsService final : public AnalyticsService {
 public:
  void checkDependencies(std::function<void(DependencyStatus)> done) override {
    if (done) done(DependencyStatus::Available);
  }
  void setCollectionEnabled(bool) override {}
  void logEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
  std::string loginEventName() const override { return "login"; }
};

}  // namespace app
