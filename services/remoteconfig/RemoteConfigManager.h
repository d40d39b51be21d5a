#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/HttpRequest.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/remoteconfig/RemoteConfigEvent.h"

// The remote configuration of the run, kept across scene loads. Once analytics is ready (or, should
// it never be, a few seconds later) it fetches a JSON document over HTTP(S) from `remoteConfigUrl`
// ($PANQUETTE_REMOTE_CONFIG_URL overrides it), activates it and raises the loaded event. A failed
// fetch raises the loaded event with the last good document of an earlier run (kept in the data
// folder), else with the defaults bundled in the assets, and tries again 60 s of real time later.
// After the first success the address is asked again every `updateCheckSeconds` of real time; a
// document that changed is activated and raises the updated event. A document that fails to arrive
// or to parse never replaces the active one.
class RemoteConfigManager : public engine::Component {
 public:
  static constexpr const char* FirebaseRemoteConfigPref = "FirebaseRemoteConfig";
  static constexpr const char* kStoredFileName = "remote_config.json";
  static constexpr const char* kDefaultsResource = "RemoteConfigDefaults";
  static constexpr double kRetrySeconds = 60.0;
  static constexpr double kAnalyticsWaitSeconds = 5.0;

  static engine::Ref<RemoteConfigManager> instance;
  static inline RemoteConfigEvent FirebaseRemoteConfigLoadedEvent;
  static inline RemoteConfigEvent FirebaseRemoteConfigUpdatedEvent;

  // Scene settings.
  bool enableRemoteConfigLogs = true;
  std::string remoteConfigUrl;       // empty: no server, the stored or bundled values serve
  float updateCheckSeconds = 60.0f;  // how often published changes are looked for
  float fetchTimeoutSeconds = 15.0f;
  int maxDocumentBytes = 64 * 1024;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  void visitFields(engine::FieldVisitor& v) override;

  void InitializeRemoteConfig();
  void FetchDataAsync();
  void Log(const std::string& text) const;

  // The active configuration (empty before anything was received).
  const RemoteConfig& remoteConfig() const { return _remoteConfig; }
  bool activated() const { return activated_; }
  bool fetching() const { return request_ != nullptr; }
  // The address asked, after the environment's override.
  std::string address() const;

 private:
  enum class Purpose { Load, UpdateCheck };

  void FetchComplete(HttpRequest::Result result);
  void loadFailed();
  void activate(const RemoteConfig& config);
  std::optional<RemoteConfig> storedConfig() const;
  RemoteConfig bundledDefaults() const;
  engine::Routine LoadRemoteConfigAgain();
  engine::Routine waitForUpdates();

  RemoteConfig _remoteConfig;
  std::unique_ptr<HttpRequest> request_;
  Purpose purpose_ = Purpose::Load;
  bool initialised_ = false;  // the first fetch has been asked for
  bool activated_ = false;    // a fetched document is active; from now on only updates
  bool retryPending_ = false;
};
