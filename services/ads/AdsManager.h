#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/Subscription.h"
#include "services/ads/AdCallback.h"
#include "services/ads/IAdsProvider.h"
#include "services/remoteconfig/RemoteConfig.h"

class NetworkReachability;

// The advert coordinator singleton, kept for the whole run. It chooses per format (banner,
// interstitial, rewarded, app-open) which network serves it from the remote configuration, passes
// the consent gate, creates and starts its network adapters (network A first when the remote
// configuration turns it on, network B always), forwards the game's show and check calls to them
// in list order (the first adapter with an advert ready serves it), leaves the splash scene on a
// timer or when the cold-start app-open advert closes, and runs the no-internet watchdog after.
class AdsManager : public engine::Component {
 public:
  enum class Account { GooglePlay = 0, AppStore = 1, Amazon = 2, None = 3 };
  enum class SplashSceneSwitcher { Enable = 0, Disable = 1 };
  enum class BannerPlacement { Top = 0, Bottom = 1 };
  enum class BannerInitState { AutoInitialize = 0, ManualInitialize = 1, Disable = 2 };
  enum class BannerType { Adaptive = 0, Banner = 1 };
  enum class NetworkType { None = 0, Admob = 1, Applovin = 2 };
  enum class UserConsent { ShowConsent = 0, None = 1 };
  enum class AdmobAdPlacements { AppOpenPlacement = 0, RewardedPlacement = 1, AllPlacements = 2, None = 3 };

  // The age from which the player may agree to personalised adverts himself.
  static constexpr int kAgeOfConsent = 16;
  static constexpr double kNoRewardPanelSeconds = 1.5;
  static constexpr double kWatchdogSeconds = 2.0;
  // Preferences: the player's consent (1 once given) and the age he gave with it.
  static constexpr const char* kConsentPref = "consent";
  static constexpr const char* kConsentAgePref = "consentAge";

  static engine::Ref<AdsManager> Instance;

  // Settings of network A.
  std::string admobBannerID;
  std::string admobRectBannerID;
  std::string admobNativeID;
  std::vector<std::string> admobInterstitialID;
  std::vector<std::string> admobRewardedID;
  std::vector<std::string> admobAppOpenID;
  AdmobAdPlacements admobAdPlacement = AdmobAdPlacements::None;
  bool enableAdmobTestAds = false;
  // Settings of network B.
  std::string maxSdkKey = "MAX SDK key";
  std::string bannerAdUnitId = "banner unit";
  std::string interstitialAdUnitId = "interstitial unit";
  std::string rewardedAdUnitId = "rewarded unit";
  std::string appOpenAdUnitId = "app-open unit";
  std::string mRecAdUnitId = "medium-rectangle unit";
  bool enableApplovinTestAds = false;
  // Settings of the coordinator.
  Account accountName = Account::None;  // None turns showing and the checks off
  BannerInitState bannerInitState = BannerInitState::AutoInitialize;
  BannerPlacement bannerPlacement = BannerPlacement::Bottom;
  BannerType bannerType = BannerType::Banner;
  SplashSceneSwitcher splashSceneSwitch = SplashSceneSwitcher::Disable;
  int splashSceneSwitchTime = 9;
  engine::Ref<engine::GameObject> noRewardAdPanel;  // template shown when no rewarded advert is ready
  UserConsent userConsent = UserConsent::None;
  engine::Ref<engine::GameObject> consentDialogue;
  std::string privacyPolicyLink;
  std::string termOfUseLink;
  engine::Ref<engine::GameObject> internetConnectivityPanelTemplate;
  std::string bannerRemoteConfigId = "banner";
  std::string interstitialRemoteConfigId = "interstitial";
  std::string rewardRemoteConfigId = "reward";
  std::string appOpenRemoteConfigId = "appOpen";
  std::string internetConnectivity = "internetConnectivity";
  std::string activeAdmobAdapterConfigId = "AdmobActiveState";

  // Run-time state shared with the adapters.
  NetworkType bannerNetworkType = NetworkType::None;
  NetworkType interstitialNetworkType = NetworkType::None;
  NetworkType rewardedNetworkType = NetworkType::None;
  NetworkType appOpenNetworkType = NetworkType::None;
  bool activeAdmobAdapter = false;
  bool internetConnectivityState = false;  // the setting's value, then the remote switch
  bool isReadyToShowAppOpen = true;
  bool isSceneSwitchedForAppOpen = false;
  // Run by each adapter as it starts its network.
  std::vector<std::function<void()>> StartLoadingNextScene;
  // Run, then cleared, by an adapter when an app-open advert closes.
  std::vector<std::function<void()>> OnLoadSceneOnAppOpenCloseOnStart;
  RemoteConfig FirebaseRemoteConfigObject;

  // Creates the adapter of a network on this object; null when the build has none for it. The
  // default makes the registered components "AdMobAdsProvider" and "MaxAdsProvider".
  using AdapterFactory = std::function<IAdsProvider*(AdsManager&, NetworkType)>;
  AdapterFactory adapterFactory;

  void awake() override;
  void onDestroy() override;
  void visitFields(engine::FieldVisitor& v) override;

  // Appends an adapter (a component of this object) to the list the coordinator asks in order.
  void addAdsProvider(IAdsProvider& provider);
  const std::vector<engine::Ref<IAdsProvider>>& adsProviders() const { return _adsProviders; }

  // Banners.
  void ShowBanner(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {});
  void ShowHideBanner();
  void HideBanner();
  void DestroyBanner();
  void ShowBannerAtTop();
  void ShowBannerAtBottom();
  void LoadBannerAd(IAdsProvider& except);
  bool CheckBannerIsAvailable(const IAdsProvider* except);

  bool CheckRewardIsAvailable();
  // Shows a rewarded advert on the first adapter that has one ready; with none ready, shows a copy
  // of the no-reward panel for 1.5 s of real time and calls nothing. `placement` is ignored.
  void ShowRewardAd(AdCallback onComplete, AdCallback onSkipped = {}, AdCallback onFailed = {},
                    const std::string& placement = {});
  bool CheckInterstitialIsAvailable();
  // Shows an interstitial on the first adapter that has one ready, else does nothing. When that
  // adapter cannot show it after all, the failure callback runs.
  void ShowInterstitial(AdCallback onComplete = {}, AdCallback onSkipped = {}, AdCallback onFailed = {},
                        const std::string& placement = {});

  // Consent.
  void OnConsentUser(bool consentGiven, int age);
  int GetUserCurrentAge() const { return _userAge; }
  // True when the player gave an age below kAgeOfConsent: adapters then ask for adverts fit for
  // children and no personalised ones.
  bool userIsUnderAgeOfConsent() const { return _userAge < kAgeOfConsent; }
  engine::GameObject* consentDialogCopy() const { return _consentDialog.get(); }

  // Remote configuration.
  void OnFirebaseRemoteConfigLoaded(const RemoteConfig& config);
  void OnFirebaseRemoteConfigUpdated(const RemoteConfig& config);
  void SetAdNetworkValues(const RemoteConfig& config, bool startAds);
  void InternetConnectivity(const RemoteConfig& config);

  // Start-up.
  void InitializingAds();
  void InitializeAds();
  void LoadMainScene();
  void LoadScene();
  void LoadSceneOnAppOpenCloseOnStart();
  bool sceneSwitched() const { return _sceneSwitched; }

  // The no-internet watchdog.
  engine::Routine CheckInternetConnectivity();
  void TryAgainInternetConnectivity();
  engine::GameObject* internetConnectivityPanel() const { return _internetConnectivityPanel.get(); }
  bool frozenForNoInternet() const { return _frozenByWatchdog; }

 private:
  bool accountSelected(bool logWhenNone) const;
  IAdsProvider* firstReady(bool (IAdsProvider::*check)());
  void showNoRewardPanel();
  void forEachProvider(void (IAdsProvider::*operation)());
  IAdsProvider* createAdapter(NetworkType network);
  bool networkReachable();
  void showInternetPanel(bool shown);
  void startWatchdog();
  void releaseWatchdogFreeze();

  std::vector<engine::Ref<IAdsProvider>> _adsProviders;
  bool _checkSceneIsAlreadyInLoading = false;
  bool _isAllAdsProviderAdded = false;
  bool _sceneCallbacksAdded = false;
  bool _sceneSwitched = false;
  int _userAge = 0;
  engine::Ref<engine::GameObject> _consentDialog;
  engine::Ref<engine::GameObject> _internetConnectivityPanel;
  bool _isAlreadyTimeScaleDown = false;
  bool _frozenByWatchdog = false;
  engine::RoutineHandle watchdog_;
  bool watchdogRunning_ = false;
  engine::Subscription loadedSubscription_;
  engine::Subscription updatedSubscription_;
};
