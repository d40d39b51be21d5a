/*
 * Decides which advert network serves each format and passes the game's requests to the first
 * adapter that is ready. A loaded remote configuration sets the network types and starts the
 * consent step; once consent is settled, InitializeAds creates the adapters and initialises them.
 * The class also leaves the splash scene once, by timer or when the first app-open advert closes,
 * and from then on runs a watchdog that freezes the game while the network is missing. Network A
 * reads and writes shared fields here, such as isReadyToShowAppOpen and the two lists of scene
 * actions.
 */
#include "services/ads/AdsManager.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "platform/NetworkReachability.h"
#include "services/ads/AdMobAdsProvider.h"
#include "services/remoteconfig/RemoteConfigManager.h"

engine::Ref<AdsManager> AdsManager::Instance;

PANQUETTE_REGISTER_COMPONENT(AdsManager);
PANQUETTE_REGISTER_METHOD(AdsManager, TryAgainInternetConnectivity);

namespace {

// Every network but Admob maps to the second name, None included; the text must match the name
// under which the adapter is registered.
const char* adapterName(AdsManager::NetworkType network) {
  return network == AdsManager::NetworkType::Admob ? "AdMobAdsProvider" : "MaxAdsProvider";
}

}  // namespace

void AdsManager::awake() {
  if (!engine::claimSingleton(Instance, *this)) return;
  // Subscribed once for the coordinator's life; a duplicate destroyed above never subscribes.
  engine::Ref<AdsManager> self(this);
  loadedSubscription_ =
      RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.subscribe([self](const RemoteConfig& c) {
        if (AdsManager* ads = self.get()) ads->OnFirebaseRemoteConfigLoaded(c);
      });
  updatedSubscription_ =
      RemoteConfigManager::FirebaseRemoteConfigUpdatedEvent.subscribe([self](const RemoteConfig& c) {
        if (AdsManager* ads = self.get()) ads->OnFirebaseRemoteConfigUpdated(c);
      });
  // With the connectivity check on, no timer starts here; LoadMainScene starts it when network A
  // gets going. The shared flag keeps the two from both starting one.
  if (internetConnectivityState || _checkSceneIsAlreadyInLoading) return;
  _checkSceneIsAlreadyInLoading = true;
  if (splashSceneSwitch == SplashSceneSwitcher::Enable)
    invoke("LoadScene", splashSceneSwitchTime, [this] { LoadScene(); });
}

void AdsManager::onDestroy() {
  loadedSubscription_.reset();
  updatedSubscription_.reset();
}

void AdsManager::visitFields(engine::FieldVisitor& v) {
  v("admobBannerID", admobBannerID);
  v("admobRectBannerID", admobRectBannerID);
  v("admobNativeID", admobNativeID);
  v("admobInterstitialID", admobInterstitialID);
  v("admobRewardedID", admobRewardedID);
  v("admobAppOpenID", admobAppOpenID);
  v("admobAdPlacement", admobAdPlacement);
  v("enableAdmobTestAds", enableAdmobTestAds);
  v("maxSdkKey", maxSdkKey);
  v("bannerAdUnitId", bannerAdUnitId);
  v("interstitialAdUnitId", interstitialAdUnitId);
  v("rewardedAdUnitId", rewardedAdUnitId);
  v("appOpenAdUnitId", appOpenAdUnitId);
  v("mRecAdUnitId", mRecAdUnitId);
  v("enableApplovinTestAds", enableApplovinTestAds);
  v("accountName", accountName);
  v("bannerInitState", bannerInitState);
  v("bannerPlacement", bannerPlacement);
  v("bannerType", bannerType);
  v("splashSceneSwitch", splashSceneSwitch);
  v("splashSceneSwitchTime", splashSceneSwitchTime);
  v("noRewardAdPanel", noRewardAdPanel);
  v("userConsent", userConsent);
  v("consentDialogue", consentDialogue);
  v("privacyPolicyLink", privacyPolicyLink);
  v("termOfUseLink", termOfUseLink);
  v("internetConnectivityPanelTemplate", internetConnectivityPanelTemplate);
  v("bannerRemoteConfigId", bannerRemoteConfigId);
  v("interstitialRemoteConfigId", interstitialRemoteConfigId);
  v("rewardRemoteConfigId", rewardRemoteConfigId);
  v("appOpenRemoteConfigId", appOpenRemoteConfigId);
  v("internetConnectivity", internetConnectivity);
  v("activeAdmobAdapterConfigId", activeAdmobAdapterConfigId);
  v("internetConnectivityState", internetConnectivityState);
}

void AdsManager::addAdsProvider(IAdsProvider& provider) { _adsProviders.emplace_back(&provider); }

bool AdsManager::accountSelected(bool logWhenNone) const {
  if (accountName != Account::None) return true;
  if (logWhenNone) engine::logError("No Account Selected!");
  return false;
}

// The order of _adsProviders is the priority: InitializeAds adds Admob first, so when both
// adapters are ready Admob wins. Entries are weak references, and one whose adapter is gone is
// skipped.
IAdsProvider* AdsManager::firstReady(bool (IAdsProvider::*check)()) {
  for (const auto& ref : _adsProviders) {
    IAdsProvider* provider = ref.get();
    if (provider && (provider->*check)()) return provider;
  }
  return nullptr;
}

void AdsManager::forEachProvider(void (IAdsProvider::*operation)()) {
  // Walks a copy, so an operation that leads to a change of the list cannot invalidate the
  // iteration.
  const auto providers = _adsProviders;
  for (const auto& ref : providers) {
    if (IAdsProvider* provider = ref.get()) (provider->*operation)();
  }
}

// ---- Banners ----

void AdsManager::ShowBanner(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) {
  if (!accountSelected(true)) return;
  // Shows the first loaded banner and stops. Adapters passed over on the way are asked to load;
  // with none loaded, nothing is shown now and the callbacks are left unused.
  const auto providers = _adsProviders;
  for (const auto& ref : providers) {
    IAdsProvider* provider = ref.get();
    if (!provider) continue;
    if (provider->CheckBannerIsAvailable()) {
      provider->ShowBannerAd(std::move(onComplete), std::move(onSkipped), std::move(onFailed));
      engine::logDebug("AdsManager : Showing Banner Ad... ", provider->typeName());
      return;
    }
    provider->LoadBannerAD();
    engine::logDebug("AdsManager : loading Banner Ad... ", provider->typeName());
  }
}

void AdsManager::ShowHideBanner() {
  if (accountSelected(true)) forEachProvider(&IAdsProvider::ShowHideBanner);
}

void AdsManager::HideBanner() {
  if (accountSelected(true)) forEachProvider(&IAdsProvider::HideBanner);
}

void AdsManager::DestroyBanner() {
  if (!accountSelected(true)) return;
  forEachProvider(&IAdsProvider::DestroyBanner);
  engine::logDebug("Destroy Banner");
}

// Order matters: a banner gets its position when it is created, so the old one is destroyed first,
// and the new placement is stored before ShowBanner leads to the load that reads it.
void AdsManager::ShowBannerAtTop() {
  DestroyBanner();
  bannerPlacement = BannerPlacement::Top;
  ShowBanner();
}

void AdsManager::ShowBannerAtBottom() {
  DestroyBanner();
  bannerPlacement = BannerPlacement::Bottom;
  ShowBanner();
}

void AdsManager::LoadBannerAd(IAdsProvider& except) {
  for (const auto& ref : _adsProviders) {
    IAdsProvider* provider = ref.get();
    if (!provider) continue;
    if (provider == &except) {
      engine::logDebug("discarding the banner for  : ", provider->typeName());
    } else if (bannerInitState == BannerInitState::AutoInitialize) {
      provider->LoadBannerAD();
    }
  }
}

// A null except leaves no adapter out.
bool AdsManager::CheckBannerIsAvailable(const IAdsProvider* except) {
  for (const auto& ref : _adsProviders) {
    IAdsProvider* provider = ref.get();
    if (provider && provider != except && provider->CheckBannerIsAvailable()) return true;
  }
  return false;
}

// ---- Full-screen adverts ----

bool AdsManager::CheckRewardIsAvailable() {
  if (!accountSelected(true)) return false;
  return firstReady(&IAdsProvider::CheckRewardIsAvailable) != nullptr;
}

bool AdsManager::CheckInterstitialIsAvailable() {
  if (!accountSelected(false)) return false;
  return firstReady(&IAdsProvider::CheckInterstitialIsAvailable) != nullptr;
}

void AdsManager::ShowRewardAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed,
                              const std::string&) {
  if (!accountSelected(true)) return;
  if (IAdsProvider* provider = firstReady(&IAdsProvider::CheckRewardIsAvailable)) {
    provider->ShowRewardedAd(std::move(onComplete), std::move(onSkipped), std::move(onFailed));
    return;
  }
  showNoRewardPanel();
}

void AdsManager::ShowInterstitial(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed,
                                  const std::string&) {
  if (!accountSelected(true)) return;
  IAdsProvider* provider = firstReady(&IAdsProvider::CheckInterstitialIsAvailable);
  if (!provider) return;
  // The adapter keeps its own copies; ours tells a caller that waits for the advert that none came.
  AdCallback failed = onFailed;
  if (!provider->ShowInterstitialAd(std::move(onComplete), std::move(onSkipped), std::move(onFailed)) &&
      failed) {
    failed("interstitial not shown");
  }
}

void AdsManager::showNoRewardPanel() {
  engine::GameObject* panelTemplate = noRewardAdPanel.get();
  if (!panelTemplate) return;
  engine::GameObject& panel = world().instantiate(*panelTemplate, &gameObject());
  panel.setActive(true);
  // Held weakly, because the panel may be gone before the timer fires.
  engine::Ref<engine::GameObject> shown(panel);
  // Real time: the notice must also go away while the game is frozen behind a dialog.
  invoke(
      "noRewardAdPanel", kNoRewardPanelSeconds,
      [shown] {
        if (engine::GameObject* p = shown.get()) p->destroy();
      },
      engine::TimeKind::Real);
}

// ---- Remote configuration ----

void AdsManager::OnFirebaseRemoteConfigLoaded(const RemoteConfig& config) {
  FirebaseRemoteConfigObject = config;
  // Read before SetAdNetworkValues, which needs it to resolve a remote value of 1. An empty config
  // keeps the previous settings but still goes on to start adverts.
  if (!config.empty()) activeAdmobAdapter = config.boolValue(activeAdmobAdapterConfigId);
  SetAdNetworkValues(config, true);
  InternetConnectivity(config);
}

// Applies new values without starting adverts; network A notices a changed network type because it
// reads the field again on each request.
void AdsManager::OnFirebaseRemoteConfigUpdated(const RemoteConfig& config) {
  FirebaseRemoteConfigObject = config;
  if (!config.empty()) activeAdmobAdapter = config.boolValue(activeAdmobAdapterConfigId);
  SetAdNetworkValues(config, false);
  InternetConnectivity(config);
}

void AdsManager::SetAdNetworkValues(const RemoteConfig& config, bool startAds) {
  if (!config.empty()) {
    const std::pair<const std::string*, NetworkType*> formats[] = {
        {&bannerRemoteConfigId, &bannerNetworkType},
        {&interstitialRemoteConfigId, &interstitialNetworkType},
        {&rewardRemoteConfigId, &rewardedNetworkType},
        {&appOpenRemoteConfigId, &appOpenNetworkType},
    };
    // A missing key, a value that is no number and a number outside 0 to 2 all leave the field
    // unchanged. The value 1 gives Admob when activeAdmobAdapter is true and Applovin otherwise; 2
    // gives Applovin either way.
    for (const auto& [key, field] : formats) {
      if (!config.contains(*key)) continue;
      const auto value = config.longValue(*key);
      if (!value) {
        engine::logWarning("AdsManager: the remote value of \"", *key,
                           "\" is no number; it is left as it was");
        continue;
      }
      switch (*value) {
        case 0:
          *field = NetworkType::None;
          break;
        case 1:
          *field = activeAdmobAdapter ? NetworkType::Admob : NetworkType::Applovin;
          break;
        case 2:
          *field = NetworkType::Applovin;
          break;
        default:
          break;
      }
    }
  }
  if (startAds) InitializingAds();
}

void AdsManager::InternetConnectivity(const RemoteConfig& config) {
  if (config.empty() || !config.contains(internetConnectivity)) return;
  internetConnectivityState = config.boolValue(internetConnectivity);
  // Switched off while its panel holds the game: the game is let go, as a successful try again would.
  if (!internetConnectivityState && _frozenByWatchdog) releaseWatchdogFreeze();
}

// ---- Start-up ----

void AdsManager::InitializingAds() {
  // Armed from the start, since ShowAppOpenAD refuses to show the cold-start advert without it.
  isReadyToShowAppOpen = true;
  // If the loaded event fires again, the flag keeps both scene actions from being added twice;
  // network A empties the second list after use, and it must stay empty.
  if (!_sceneCallbacksAdded) {
    _sceneCallbacksAdded = true;
    StartLoadingNextScene.push_back([this] { LoadMainScene(); });
    OnLoadSceneOnAppOpenCloseOnStart.push_back([this] { LoadSceneOnAppOpenCloseOnStart(); });
  }
  auto* prefs = world().service<engine::PreferenceStore>();
  const int consent = prefs ? prefs->getInt(kConsentPref, 0) : 0;
  switch (userConsent) {
    case UserConsent::ShowConsent:
      // No adapter starts while the answer is open: both returns leave that to OnConsentUser.
      if (consent <= 0) {
        // One dialog, kept with the coordinator across scene loads until the player answers.
        if (_consentDialog.get() || !consentDialogue.get()) {
          if (!consentDialogue.get())
            engine::logError("AdsManager: consent is needed but there is no consent dialog");
          return;
        }
        engine::GameObject& dialog = world().instantiate(*consentDialogue, &gameObject());
        dialog.setActive(true);
        _consentDialog = engine::Ref<engine::GameObject>(dialog);
        return;
      }
      // Restored before InitializeAds, because network A asks for the under-age state as soon as
      // it is initialised.
      if (prefs) _userAge = prefs->getInt(kConsentAgePref, 0);
      break;
    case UserConsent::None:
      break;
    default:
      return;
  }
  InitializeAds();
}

// A factory, when set, decides alone. Otherwise the component is checked to be an IAdsProvider
// before it is attached, so a wrong or unknown type gives null and leaves the object untouched.
IAdsProvider* AdsManager::createAdapter(NetworkType network) {
  if (adapterFactory) return adapterFactory(*this, network);
  auto component = engine::ComponentRegistry::create(adapterName(network));
  if (!component || !dynamic_cast<IAdsProvider*>(component.get())) return nullptr;
  return dynamic_cast<IAdsProvider*>(&gameObject().addComponent(std::move(component)));
}

void AdsManager::InitializeAds() {
  // Both the configuration path and OnConsentUser lead here, so the flag prevents a second set of
  // adapters.
  if (_isAllAdsProviderAdded) return;
  std::vector<NetworkType> networks;
  if (activeAdmobAdapter) networks.push_back(NetworkType::Admob);
  networks.push_back(NetworkType::Applovin);
  for (NetworkType network : networks) {
    if (IAdsProvider* provider = createAdapter(network)) {
      addAdsProvider(*provider);
    } else {
      engine::logWarning("AdsManager: this build has no ", adapterName(network),
                         "; its formats serve nothing");
    }
  }
  _isAllAdsProviderAdded = true;
  // All adapters are in the list before the first Initialize, so a call back into the coordinator
  // during it finds the full set. A copy is walked in case that call changes the list.
  const auto providers = _adsProviders;
  for (const auto& ref : providers) {
    if (IAdsProvider* provider = ref.get()) provider->Initialize();
  }
}

// Network A runs this through StartLoadingNextScene. It does nothing if awake already started the
// timer.
void AdsManager::LoadMainScene() {
  if (_checkSceneIsAlreadyInLoading) return;
  _checkSceneIsAlreadyInLoading = true;
  if (splashSceneSwitch == SplashSceneSwitcher::Enable)
    invoke("LoadScene", splashSceneSwitchTime, [this] { LoadScene(); });
}

void AdsManager::LoadScene() {
  // The splash is left once, whichever of the timer and the app-open close comes first.
  if (_sceneSwitched) return;
  _sceneSwitched = true;
  cancelInvoke("LoadScene");
  engine::logDebug("Next Scene Loaded...");
  // Only from the splash: its own timer may have moved on to the main menu already.
  if (auto* scenes = world().system<engine::SceneManager>();
      scenes && scenes->buildList().size() > 1 && scenes->activeSceneIndex() == 0 && !scenes->pendingLoad()) {
    // With a build list of one scene, or an active index other than 0, nothing loads here, yet the
    // steps below still run.
    scenes->loadScene(1);
  }
  // From here on, network A no longer shows a freshly loaded app-open advert at once.
  isSceneSwitchedForAppOpen = true;
  // Network A loads its banner once the splash is left.
  if (auto* networkA = getComponent<AdMobAdsProvider>()) networkA->LoadAdsPlacements();
  if (engine::GameObject* panelTemplate = internetConnectivityPanelTemplate.get()) {
    engine::GameObject& panel = world().instantiate(*panelTemplate, &gameObject());
    _internetConnectivityPanel = engine::Ref<engine::GameObject>(panel);
  }
  startWatchdog();
}

// Reached when the first app-open advert closes; it cuts the remaining splash time short instead
// of waiting for the timer.
void AdsManager::LoadSceneOnAppOpenCloseOnStart() {
  if (splashSceneSwitch != SplashSceneSwitcher::Enable) return;
  cancelInvoke("LoadScene");
  LoadScene();
}

// ---- Consent ----

void AdsManager::OnConsentUser(bool consentGiven, int age) {
  // A refusal changes nothing: the dialog stays open and no adapter starts. An accepted age of 14,
  // say, is stored with consent 1, so the next run finds 1 > 0, restores 14 and skips the dialog.
  if (!consentGiven) return;
  if (!accountSelected(true)) return;
  if (auto* prefs = world().service<engine::PreferenceStore>()) {
    prefs->setInt(kConsentPref, 1);
    prefs->setInt(kConsentAgePref, age);
  }
  _userAge = age;
  if (engine::GameObject* dialog = _consentDialog.get()) dialog->destroy();
  _consentDialog.reset();
  InitializeAds();
}

// ---- No-internet watchdog ----

bool AdsManager::networkReachable() {
  if (auto* reachability = world().service<NetworkReachability>()) return reachability->reachable();
  static SystemNetworkReachability system;
  return system.reachable();
}

void AdsManager::showInternetPanel(bool shown) {
  if (engine::GameObject* panel = _internetConnectivityPanel.get()) panel->setActive(shown);
}

void AdsManager::startWatchdog() {
  if (watchdogRunning_) return;
  watchdogRunning_ = true;
  watchdog_ = startRoutine(CheckInternetConnectivity());
}

// Tests the network every kWatchdogSeconds of real time while the state flag is on. When the
// network is missing it freezes the game and ends; releaseWatchdogFreeze starts a new routine.
engine::Routine AdsManager::CheckInternetConnectivity() {
  while (true) {
    co_await engine::waitReal(kWatchdogSeconds);
    if (!internetConnectivityState) continue;
    if (networkReachable()) {
      showInternetPanel(false);
      continue;
    }
    engine::logWarning("AdsManager: no network; the game waits behind the no-internet panel");
    showInternetPanel(true);
    // Remembers whether something else had already stopped time. If the scale was 1, it becomes 0
    // and the release restores 1; if it was 0, the release leaves it at 0.
    if (world().timeScale() != 0.0f) {
      world().setTimeScale(0.0f);
    } else {
      _isAlreadyTimeScaleDown = true;
    }
    _frozenByWatchdog = true;
    // Cleared before the routine ends, or startWatchdog would refuse to start the next one.
    watchdogRunning_ = false;
    co_return;
  }
}

void AdsManager::TryAgainInternetConnectivity() {
  if (!internetConnectivityState) return;
  if (networkReachable()) {
    releaseWatchdogFreeze();
    return;
  }
  showInternetPanel(true);
  world().setTimeScale(0.0f);
}

void AdsManager::releaseWatchdogFreeze() {
  showInternetPanel(false);
  // Lifts only the watchdog's own freeze. Both flags are reset after this test has read them, and
  // startWatchdog returns at once if a routine is still running.
  if (_frozenByWatchdog && !_isAlreadyTimeScaleDown) world().setTimeScale(1.0f);
  _isAlreadyTimeScaleDown = false;
  _frozenByWatchdog = false;
  startWatchdog();
}
