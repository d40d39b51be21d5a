#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/AnalyticsService.h"

// The one door for analytics events. The component (kept across scene loads) makes the world's
// AnalyticsService ready 0.1 s after its first frame; from then on the static TriggerFirebaseEvent
// sends events through it. Events sent before that are dropped without a trace.
//
// Names: every blank, '-' and ':' becomes '_'; a name longer than 40 UTF-16 code units after that
// is not sent (an error line says so).
class AnalyticsManager : public engine::Component {
 public:
  static constexpr std::size_t kMaxEventNameLength = 40;

  // True once the service is ready; never set back.
  static inline bool FirebaseInitialized = false;
  // Raised once, when the service becomes ready, before FirebaseInitialized is set.
  static inline std::vector<std::function<void()>> OnFirebaseInitialized;

  AnalyticsService::DependencyStatus _dependencyStatus = AnalyticsService::DependencyStatus::UnavailableOther;

  static void TriggerFirebaseEvent(const std::string& eventName);
  static void TriggerFirebaseEvent(const std::string& eventName,
                                   const std::vector<AnalyticsParameter>& parameters);
  static void AnalyticsLogin();

  // The name as it is sent: blanks, '-' and ':' replaced by '_'.
  static std::string sanitizedEventName(const std::string& eventName);

  // Forgets the ready state and the listeners, so each test starts from a fresh process's state.
  static void resetForTests();

  void awake() override;
  void start() override;
  void InitializeFirebase();

 private:
  engine::Routine initializeAfterDelay();
  void onDependencies(AnalyticsService::DependencyStatus status);

  // The manager whose service became ready; events go to its world's service.
  static inline engine::Ref<AnalyticsManager> readyManager_;
};
