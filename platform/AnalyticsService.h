#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// One parameter of an analytics event.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

// What the game needs of an analytics service. A client of a real service may work on other
// threads, but it must deliver `checkDependencies`'s answer on the main thread (through the frame
// loop); everything else is called from the main thread.
class AnalyticsService {
 public:
  enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

  virtual ~AnalyticsService() = default;

  // Checks, and where it can repairs, what the service needs; answers once.
  virtual void checkDependencies(std::function<void(DependencyStatus)> done) = 0;
  // Events are recorded only while collection is on.
  virtual void setCollectionEnabled(bool enabled) = 0;
  virtual void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  // The name of the service's predefined login event.
  virtual std::string loginEventName() const = 0;

  static const char* statusName(DependencyStatus status);
};
