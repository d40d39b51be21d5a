/*
 * Fetches the remote configuration, keeps a copy on disk and tells listeners when one is loaded or
 * updated. Once analytics is up, or its wait runs out, InitializeRemoteConfig starts a request
 * that update() polls, and FetchComplete handles the result according to purpose_. A failed load
 * falls back to stored or bundled values and may schedule a retry, while a successful one starts
 * the cycle of update checks. request_ is set only while a fetch runs, and the methods that
 * schedule fetches test it before starting another.
 */
#include "services/remoteconfig/RemoteConfigManager.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/DataFolder.h"
#include "engine/services/LogText.h"
#include "engine/services/TextResources.h"
#include "services/analytics/AnalyticsManager.h"

engine::Ref<RemoteConfigManager> RemoteConfigManager::instance;

PANQUETTE_REGISTER_COMPONENT(RemoteConfigManager);

namespace {

// The separator goes in front of every key but the first: a and b give "a, b". The test for an
// empty text works because parse refuses empty keys.
std::string joined(const std::vector<std::string>& keys) {
  std::string text;
  for (const auto& key : keys) text += (text.empty() ? "" : ", ") + key;
  return text;
}

// Writes the file through a temporary beside it, so a crash never leaves half a document.
bool writeAtomically(const std::filesystem::path& path, const std::string& text) {
  // The temporary lies in the same folder, so the rename stays within one file system and needs no
  // copying.
  auto temporary = path;
  temporary += ".tmp";
  {
    // The inner block closes the stream before the rename, which some platforms refuse for an open
    // file. The flush brings out write errors, such as a full disk, while the stream can still be
    // tested.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
  return !ec;
}

}  // namespace

void RemoteConfigManager::visitFields(engine::FieldVisitor& v) {
  v("enableRemoteConfigLogs", enableRemoteConfigLogs);
  v("remoteConfigUrl", remoteConfigUrl);
  v("updateCheckSeconds", updateCheckSeconds);
  v("fetchTimeoutSeconds", fetchTimeoutSeconds);
  v("maxDocumentBytes", maxDocumentBytes);
}

void RemoteConfigManager::awake() {
  if (!engine::claimSingleton(instance, *this)) return;
  if (AnalyticsManager::FirebaseInitialized) return;  // start() asks at once
  // The callback holds a Ref and not `this`, so a manager destroyed before analytics is ready is
  // skipped when the list is called.
  engine::Ref<RemoteConfigManager> self(this);
  AnalyticsManager::OnFirebaseInitialized.push_back([self] {
    if (RemoteConfigManager* manager = self.get()) manager->InitializeRemoteConfig();
  });
}

void RemoteConfigManager::start() {
  if (instance.get() != this) return;
  if (AnalyticsManager::FirebaseInitialized) {
    InitializeRemoteConfig();
    return;
  }
  // Adverts must not wait for good on an analytics service that never comes up.
  invoke(
      "analyticsWait", kAnalyticsWaitSeconds,
      [this] {
        if (initialised_) return;
        engine::logWarning("Remote Config: analytics is not ready; fetching without it");
        InitializeRemoteConfig();
      },
      engine::TimeKind::Real);
}

void RemoteConfigManager::onDestroy() {
  request_.reset();
  // Only the manager that holds the instance clears it; a duplicate being destroyed must leave the
  // live one in place.
  if (instance.get() == this) instance.reset();
}

void RemoteConfigManager::Log(const std::string& text) const {
  if (enableRemoteConfigLogs) engine::logDebug(text);
}

std::string RemoteConfigManager::address() const {
  // An environment variable that is set but empty counts as not set, and the scene's address is
  // used.
  if (const char* url = std::getenv("PANQUETTE_REMOTE_CONFIG_URL"); url && *url) return url;
  return remoteConfigUrl;
}

void RemoteConfigManager::InitializeRemoteConfig() {
  // A call during a running fetch is dropped, because replacing request_ would lose the result
  // under way.
  if (instance.get() != this || request_) return;
  initialised_ = true;
  Log("Remote Config: Initializing Remote Config...");
  purpose_ = Purpose::Load;
  FetchDataAsync();
}

void RemoteConfigManager::FetchDataAsync() {
  Log("Remote Config: Fetching data...");
  HttpRequest::Limits limits;
  // The lower bounds matter because a negative size would turn into a huge unsigned one. A timeout
  // of 15 s becomes 15000 ms with 5000 ms to connect; one of 2 s gives 2000 ms for both.
  limits.maxBytes = static_cast<std::size_t>(std::max(1, maxDocumentBytes));
  limits.timeoutMs = static_cast<long>(std::max(0.1f, fetchTimeoutSeconds) * 1000.0f);
  limits.connectTimeoutMs = std::min(limits.timeoutMs, 5'000L);
  const std::string url = address();
  // Without an address the result is handed over within this call instead of through update(), so
  // listeners of the loaded event can be called before start() returns.
  if (url.empty()) {
    HttpRequest::Result none;
    none.error = "no address is set";
    FetchComplete(std::move(none));
    return;
  }
  request_ = std::make_unique<HttpRequest>(url, limits);
}

void RemoteConfigManager::update() {
  if (!request_) return;
  auto result = request_->poll();
  if (!result) return;
  // The request is released before the result is handled, so listeners see fetching() as false and
  // a new fetch can begin from there.
  request_.reset();
  FetchComplete(std::move(*result));
}

void RemoteConfigManager::FetchComplete(HttpRequest::Result result) {
  // The error starts as the transport's own; when a body did arrive, parse replaces it with its
  // reason for refusing the document.
  std::string error = result.error;
  std::optional<RemoteConfig> fetched;
  if (result.ok) fetched = RemoteConfig::parse(result.body, error);

  // A failed check leaves the active configuration alone and is only logged. The comparison is by
  // value, so a document with its keys merely reordered raises no event. In each case the next
  // check is scheduled.
  if (purpose_ == Purpose::UpdateCheck) {
    if (!fetched) {
      Log("Remote Config: Error occurred while listening: " + error);
    } else if (*fetched != _remoteConfig) {
      Log("Remote Config: Updated keys: " + joined(RemoteConfig::changedKeys(_remoteConfig, *fetched)));
      activate(*fetched);
      Log("Remote Config: Remote data updated and ready for use...");
      FirebaseRemoteConfigUpdatedEvent.raise(_remoteConfig);
    }
    startRoutine(waitForUpdates());
    return;
  }

  if (!fetched) {
    if (address().empty()) {
      Log("Remote Config: no address is set; the kept or bundled configuration serves");
    } else {
      engine::logError("Remote Config: the configuration from ", engine::logText(address(), 200),
                       " cannot be used: ", error);
    }
    loadFailed();
    return;
  }
  // The new values and activated_ are in place before the event is raised, so a listener that asks
  // the manager gets the same state it is told about.
  activate(*fetched);
  Log("Remote Config: Remote data loaded and ready for use. Last fetch time " +
      std::to_string(world().time().unscaledTime()) + ".");
  activated_ = true;
  FirebaseRemoteConfigLoadedEvent.raise(_remoteConfig);
  startRoutine(waitForUpdates());
}

void RemoteConfigManager::loadFailed() {
  auto* prefs = world().service<engine::PreferenceStore>();
  std::optional<RemoteConfig> stored;
  // The stored file is read only when the preference is 1; otherwise, or when the file is missing
  // or damaged, the bundled defaults are used.
  if (prefs && prefs->getInt(FirebaseRemoteConfigPref, 0) == 1) stored = storedConfig();
  if (stored) {
    Log("Remote Config: Data loaded from previous state...");
    _remoteConfig = std::move(*stored);
  } else {
    Log("Remote Config: Data not loaded or not available yet...");
    _remoteConfig = bundledDefaults();
  }
  // Listeners are called after a failure too, so whatever waits for a configuration can go on.
  // They must cope with repeats: each failed retry raises the event again, and so does a later
  // success.
  FirebaseRemoteConfigLoadedEvent.raise(_remoteConfig);
  // Without an address there is nothing to try again.
  if (!retryPending_ && !address().empty()) {
    retryPending_ = true;
    startRoutine(LoadRemoteConfigAgain());
  }
}

void RemoteConfigManager::activate(const RemoteConfig& config) {
  // The values become active before anything is written, so a disk error costs only the copy for
  // later runs.
  _remoteConfig = config;
  // The flag says a good document is kept for a later run without a network; it is set only when
  // the document really was kept.
  auto* folder = world().service<engine::DataFolder>();
  auto path = folder ? folder->file(kStoredFileName) : std::nullopt;
  if (!path || !writeAtomically(*path, config.toText())) {
    engine::logError(
        "Remote Config: the configuration cannot be kept in the data folder; it serves this run only");
    return;
  }
  if (auto* prefs = world().service<engine::PreferenceStore>()) prefs->setInt(FirebaseRemoteConfigPref, 1);
}

std::optional<RemoteConfig> RemoteConfigManager::storedConfig() const {
  auto* folder = world().service<engine::DataFolder>();
  auto path = folder ? folder->file(kStoredFileName) : std::nullopt;
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  // Memory stays bounded whatever the file's size: with a limit of 65536 the read stops after
  // 65537 bytes. The second resize cuts the text to what was really read, as leftover zero bytes
  // would make the parser refuse it.
  text.resize(static_cast<std::size_t>(std::max(1, maxDocumentBytes)) + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  std::string error;
  auto config = RemoteConfig::parse(text, error);
  if (!config)
    engine::logError("Remote Config: the kept configuration is damaged (", error, "); it is not used");
  return config;
}

RemoteConfig RemoteConfigManager::bundledDefaults() const {
  auto* resources = world().service<engine::TextResources>();
  // Having no bundled resource is a normal case and quietly gives an empty configuration; one that
  // exists but cannot be read is logged.
  if (!resources || !resources->locate(kDefaultsResource)) return {};
  auto text = resources->load(kDefaultsResource);
  std::string error;
  auto config = text ? RemoteConfig::parse(*text, error) : std::nullopt;
  if (!config) {
    engine::logError("Remote Config: the bundled defaults cannot be read (", error, ")");
    return {};
  }
  return *config;
}

engine::Routine RemoteConfigManager::LoadRemoteConfigAgain() {
  co_await engine::waitReal(kRetrySeconds);
  // The flag is cleared before the fetch so that another failure can schedule the next retry.
  // Nothing is fetched if a load succeeded during the wait or a request is running.
  retryPending_ = false;
  if (activated_ || request_) co_return;
  InitializeRemoteConfig();
}

// This makes one wait and one fetch, not a loop; FetchComplete starts it again afterwards. The
// wait is at least one second, so a setting of 0 does not turn into constant requests.
engine::Routine RemoteConfigManager::waitForUpdates() {
  co_await engine::waitReal(std::max(1.0f, updateCheckSeconds));
  if (request_) co_return;
  purpose_ = Purpose::UpdateCheck;
  FetchDataAsync();
}
