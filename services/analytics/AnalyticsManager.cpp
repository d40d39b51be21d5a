/*
 * Brings the analytics service into use and then passes events to it. After a short wait the
 * manager asks the service for its dependency status, and a good answer sets the static ready
 * state that the sending methods test. Those methods are static, so they reach the service through
 * readyManager_, the manager that received the good answer.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Utf8.h"

PANQUETTE_REGISTER_COMPONENT(AnalyticsManager);

namespace {

constexpr double kReadyDelaySeconds = 0.1;

}  // namespace

void AnalyticsManager::awake() {
  // Climbs to the object directly below the root, so the whole top-level object is kept, not just
  // this one.
  engine::GameObject* top = &gameObject();
  while (top->parent() && !top->parent()->isRoot()) top = top->parent();
  world().keepAcrossLoads(*top);
}

void AnalyticsManager::start() { startRoutine(initializeAfterDelay()); }

engine::Routine AnalyticsManager::initializeAfterDelay() {
  co_await engine::wait(kReadyDelaySeconds);
  InitializeFirebase();
}

void AnalyticsManager::InitializeFirebase() {
  auto* service = world().service<AnalyticsService>();
  if (!service) {
    // A missing service takes the same path as a failed check, so the status is stored and the
    // error logged.
    onDependencies(AnalyticsService::DependencyStatus::UnavailableMissing);
    return;
  }
  engine::Ref<AnalyticsManager> self(this);
  service->checkDependencies([self](AnalyticsService::DependencyStatus status) {
    if (AnalyticsManager* manager = self.get()) manager->onDependencies(status);
  });
}

void AnalyticsManager::onDependencies(AnalyticsService::DependencyStatus status) {
  _dependencyStatus = status;
  auto* service = world().service<AnalyticsService>();
  if (status != AnalyticsService::DependencyStatus::Available || !service) {
    engine::logError("Could not resolve all Firebase dependencies: ", AnalyticsService::statusName(status));
    return;
  }
  // A repeated good answer, also from a second manager, stops here, so listeners and the login
  // event are not raised again.
  if (FirebaseInitialized) return;
  service->setCollectionEnabled(true);
  // Listeners may add listeners; only those present now are raised, once.
  const auto listeners = std::move(OnFirebaseInitialized);
  OnFirebaseInitialized.clear();
  for (const auto& listener : listeners) {
    if (listener) listener();
  }
  // TriggerFirebaseEvent needs both this reference and the flag, so the login event has to come
  // after them.
  readyManager_ = engine::Ref<AnalyticsManager>(this);
  FirebaseInitialized = true;
  TriggerFirebaseEvent(service->loginEventName());
}

std::string AnalyticsManager::sanitizedEventName(const std::string& eventName) {
  std::string name = eventName;
  for (char& c : name) {
    if (c == ' ' || c == '-' || c == ':') c = '_';
  }
  return name;
}

void AnalyticsManager::TriggerFirebaseEvent(const std::string& eventName) {
  TriggerFirebaseEvent(eventName, {});
}

void AnalyticsManager::TriggerFirebaseEvent(const std::string& eventName,
                                            const std::vector<AnalyticsParameter>& parameters) {
  if (!FirebaseInitialized) return;
  for (char c : eventName) {
    if (c == ' ' || c == '-' || c == ':') engine::logDebug("Special character found ", c);
  }
  const std::string name = sanitizedEventName(eventName);
  // Exactly 40 units still pass. The cleaned-up text is used for counting only; `name` is what
  // gets sent.
  if (engine::Utf8::utf16Length(engine::Utf8::sanitize(name)) > kMaxEventNameLength) {
    engine::logError("Error: Event Name exceed 40 characters, Firebase event will not trigger...");
    return;
  }
  // Once the ready manager is destroyed this is null, and events are dropped although the flag
  // stays true.
  AnalyticsManager* manager = readyManager_.get();
  AnalyticsService* service = manager ? manager->world().service<AnalyticsService>() : nullptr;
  if (!service) return;
  engine::logDebug("Firebase Event Triggered : ", name);
  service->logEvent(name, parameters);
}

void AnalyticsManager::AnalyticsLogin() {
  AnalyticsManager* manager = readyManager_.get();
  AnalyticsService* service = manager ? manager->world().service<AnalyticsService>() : nullptr;
  if (service) TriggerFirebaseEvent(service->loginEventName());
}

void AnalyticsManager::resetForTests() {
  FirebaseInitialized = false;
  OnFirebaseInitialized.clear();
  readyManager_.reset();
}
