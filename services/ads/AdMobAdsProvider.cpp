/*
 * Serves the formats whose network field in the coordinator names Admob, turning requests into
 * calls on the simulated network. Initialize asks for consent, InitializeAds starts the network,
 * and the start callback makes the loads the placement setting asks for. loadFull and onFullLoaded
 * walk a format's id list until an advert fills or the list ends; the filled unit waits in a Tier
 * until one show consumes it. Each full-screen show disarms app-open adverts through the
 * coordinator's isReadyToShowAppOpen, and a delayed EnableAppOpenCheck arms them again. Show
 * events carry a number that filters out late ones.
 */
#include "services/ads/AdMobAdsProvider.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

PANQUETTE_REGISTER_COMPONENT(AdMobAdsProvider);
PANQUETTE_REGISTER_COMPONENT(AdmobMediationAdsProvider);

namespace {

// Lines of the three full-screen formats: already loaded, loading, empty list, loaded, load error.
struct Lines {
  const char* already;
  const char* loading;
  const char* empty;
  const char* loaded;
  const char* failed;
};
const Lines& linesOf(SimulatedAdNetwork::Format format) {
  static const Lines interstitial{
      "Interstitial Ad already loaded and ready to show...", "Loading interstitial ad.",
      "Interstitial ID is empty...",
      "Interstitial ad loaded with response : ", "Interstitial ad failed to load an ad with error : "};
  static const Lines rewarded{
      "Rewarded Ad already loaded and ready to show...", "Loading rewarded ad.", "Rewarded ID is empty...",
      "Rewarded ad loaded with response : ", "Rewarded ad failed to load an ad with error : "};
  static const Lines appOpen{
      "", "Loading app open ad.", "App Open ID is empty...",
      "App open ad loaded with response : ", "App open ad failed to load an ad with error : "};
  switch (format) {
    case SimulatedAdNetwork::Format::Interstitial:
      return interstitial;
    case SimulatedAdNetwork::Format::Rewarded:
      return rewarded;
    default:
      return appOpen;
  }
}

}  // namespace

bool AdmobMediationAdsProvider::notImplemented(const char* operation) {
  engine::logError("AdmobMediationAdsProvider::", operation, " is not implemented");
  return false;
}

void AdMobAdsProvider::visitFields(engine::FieldVisitor& v) {
  v("sampleBannerId", sampleBannerId);
  v("sampleInterstitialId", sampleInterstitialId);
  v("sampleRewardedId", sampleRewardedId);
  v("sampleAppOpenId", sampleAppOpenId);
}

void AdMobAdsProvider::awake() {
  ads_ = findCoordinator();
  watchFocus([](IAdsProvider& provider, bool hasFocus) {
    static_cast<AdMobAdsProvider&>(provider).OnApplicationFocus(hasFocus);
  });
}

SimulatedAdNetwork& AdMobAdsProvider::sdk() { return SimulatedAdNetwork::on(*this); }

// Reads the coordinator's field at every call, so a remote update that moves a format to another
// network takes effect at the next request. A null coordinator gives false, which lets callers use
// ads_ without a check once serves has returned true.
bool AdMobAdsProvider::serves(Format format) const {
  if (!ads_) return false;
  AdsManager::NetworkType field = AdsManager::NetworkType::None;
  switch (format) {
    case Format::Banner:
      field = ads_->bannerNetworkType;
      break;
    case Format::Interstitial:
      field = ads_->interstitialNetworkType;
      break;
    case Format::Rewarded:
      field = ads_->rewardedNetworkType;
      break;
    case Format::AppOpen:
      field = ads_->appOpenNetworkType;
      break;
    default:
      break;
  }
  return field == AdsManager::NetworkType::Admob;
}

bool AdMobAdsProvider::CheckBannerToShow() const { return serves(Format::Banner); }
bool AdMobAdsProvider::CheckInterstitialToShow() const { return serves(Format::Interstitial); }
bool AdMobAdsProvider::CheckRewardToShow() const { return serves(Format::Rewarded); }
bool AdMobAdsProvider::CheckAppOpenToShow() const { return serves(Format::AppOpen); }

// Expects a full-screen format: whatever is not Interstitial or Rewarded lands on the app-open
// slot, and tierIndex, ids and sampleId choose the same way.
AdMobAdsProvider::Tier& AdMobAdsProvider::tier(Format format) {
  return format == Format::Interstitial ? interstitial_ : format == Format::Rewarded ? rewarded_ : appOpen_;
}

int& AdMobAdsProvider::tierIndex(Format format) {
  return format == Format::Interstitial ? _interstitialTierIndex
         : format == Format::Rewarded   ? _rewardTierIndex
                                        : _appOpenTierIndex;
}

const std::vector<std::string>& AdMobAdsProvider::ids(Format format) const {
  return format == Format::Interstitial ? ads_->admobInterstitialID
         : format == Format::Rewarded   ? ads_->admobRewardedID
                                        : ads_->admobAppOpenID;
}

const std::string& AdMobAdsProvider::sampleId(Format format) const {
  return format == Format::Interstitial ? sampleInterstitialId
         : format == Format::Rewarded   ? sampleRewardedId
                                        : sampleAppOpenId;
}

// A unit must be held here and the network must still report it as ready. An advert the network
// has dropped since loading thus counts as missing, and loadFull replaces it.
bool AdMobAdsProvider::heldReady(Format format) {
  const Tier& t = tier(format);
  return !t.held.empty() && sdk().ready(format, t.held);
}

void AdMobAdsProvider::armLater(double seconds) {
  invoke("EnableAppOpenCheck", seconds, [this] { EnableAppOpenCheck(); });
}

// ---- Start ----

void AdMobAdsProvider::Initialize() {
  if (!ads_) return;
  if (ads_->enableAdmobTestAds) engine::logDebug("<color=red> Test Ads Enabled for Admob</color>");
  // The age the player confirmed reaches the network: under the age of consent, adverts are
  // requested as for a child. Without a consent step no age is known and the tag stays off.
  const bool underAge =
      ads_->userConsent == AdsManager::UserConsent::ShowConsent && ads_->userIsUnderAgeOfConsent();
  engine::Ref<AdMobAdsProvider> self(this);
  sdk().requestConsent(underAge, [self](const std::string& error, bool canRequestAds) {
    if (AdMobAdsProvider* provider = self.get()) provider->OnConsentInfoUpdated(error, canRequestAds);
  });
}

// A failed consent query does not block adverts: they start three seconds later, whatever
// canRequestAds says. Without an error canRequestAds decides alone, and false leaves the network
// unstarted.
void AdMobAdsProvider::OnConsentInfoUpdated(const std::string& error, bool canRequestAds) {
  if (!error.empty()) {
    engine::logWarning("Error from OnConsentInfoUpdated Method start : ", error);
    invoke("InitializeAds", 3.0, [this] { InitializeAds(); });
    return;
  }
  if (canRequestAds) InitializeAds();
}

void AdMobAdsProvider::InitializeAds() {
  if (_isInitialized || !ads_) return;
  // Runs the coordinator's scene step, which may start the splash timer, before the network
  // answers. The loop walks a copy, so an action may change the list without breaking the
  // iteration.
  for (const auto& start : std::vector(ads_->StartLoadingNextScene)) {
    if (start) start();
  }
  engine::logDebug("Initializing network A...");
  engine::Ref<AdMobAdsProvider> self(this);
  sdk().initialise("network A", [self] {
    AdMobAdsProvider* p = self.get();
    if (!p || p->_isInitialized) return;
    p->_isInitialized = true;
    engine::logDebug("network A initialization complete.");
    // Banners are not loaded here: LoadAdsPlacements does that when the coordinator leaves the
    // splash.
    switch (p->ads_->admobAdPlacement) {
      case AdsManager::AdmobAdPlacements::AppOpenPlacement:
        p->LoadAppOpenAD();
        break;
      case AdsManager::AdmobAdPlacements::RewardedPlacement:
        p->LoadRewardedAD();
        break;
      case AdsManager::AdmobAdPlacements::AllPlacements:
        p->LoadRewardedAD();
        p->LoadInterstitialAD();
        p->LoadAppOpenAD();
        break;
      case AdsManager::AdmobAdPlacements::None:
        break;
    }
  });
}

void AdMobAdsProvider::LoadAdsPlacements() {
  if (_isInitialized && ads_->admobAdPlacement == AdsManager::AdmobAdPlacements::AllPlacements &&
      ads_->bannerInitState != AdsManager::BannerInitState::Disable) {
    LoadBannerAD();
  }
}

// ---- Loading along the id lists ----

void AdMobAdsProvider::loadFull(Format format) {
  if (!serves(format)) return;
  Tier& t = tier(format);
  // One load per format at a time; a second request while one runs is dropped, not queued.
  if (t.loading) return;
  const Lines& lines = linesOf(format);
  // App-open loads skip this check, so a held app-open advert is given up for a fresh one; the
  // other two keep an advert that is still ready.
  if (format != Format::AppOpen) {
    if (heldReady(format)) {
      engine::logDebug(lines.already);
      return;
    }
    if (!t.held.empty() && format == Format::Rewarded) engine::logDebug("Destroying rewarded ad.");
  }
  t.held.clear();
  engine::logDebug(lines.loading);
  const auto& list = ids(format);
  if (list.empty()) {
    engine::logDebug(lines.empty);
    return;
  }
  int& index = tierIndex(format);
  // The index outlives a single load and is public, so a value outside the list restarts at the
  // first unit. With three ids, 0 to 2 are valid.
  if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
  const std::string unit =
      ads_->enableAdmobTestAds ? sampleId(format) : list[static_cast<std::size_t>(index)];
  // Set before the call, so that an answer given inside load() is not overwritten.
  t.loading = true;
  engine::Ref<AdMobAdsProvider> self(this);
  sdk().load(format, unit, [self, format, unit](bool filled, const std::string& error) {
    if (AdMobAdsProvider* p = self.get()) p->onFullLoaded(format, unit, filled, error);
  });
}

// Takes a load's answer. With three ids and index 0, failures try 0, 1 and 2; index 3 is then out
// of range, so it returns to 0 and loading stops until the next request. If unit 1 fills instead,
// interstitial and rewarded stay at 1 for their next load, while app-open moves on to (1 + 1) % 3
// = 2.
void AdMobAdsProvider::onFullLoaded(Format format, const std::string& unit, bool filled,
                                    const std::string& error) {
  Tier& t = tier(format);
  // Cleared first, because the retry below goes through loadFull, which returns at once while this
  // is set.
  t.loading = false;
  const Lines& lines = linesOf(format);
  const int size = static_cast<int>(ids(format).size());
  int& index = tierIndex(format);
  if (filled) {
    engine::logDebug(lines.loaded, "simulated ", unit);
    t.held = unit;
    if (format == Format::AppOpen) {
      index = size > 0 ? (index + 1) % size : 0;
      if (!_showAppOpenOnFirstOpen && !ads_->isSceneSwitchedForAppOpen) {
        // Set before the show: ShowAppOpenAD loads again when it cannot show, and that load must
        // not start another first-open show.
        _showAppOpenOnFirstOpen = true;
        ShowAppOpenAD();
      } else {
        // The cold-start show has had its turn or the splash is already left, so closing a later
        // app-open advert must not run the scene change.
        ads_->OnLoadSceneOnAppOpenCloseOnStart.clear();
      }
    }
    return;
  }
  engine::logDebug(lines.failed, error);
  ++index;
  if (index < size) {
    loadFull(format);
  } else {
    index = 0;
  }
}

void AdMobAdsProvider::LoadInterstitialAD() { loadFull(Format::Interstitial); }
void AdMobAdsProvider::LoadRewardedAD() { loadFull(Format::Rewarded); }
void AdMobAdsProvider::LoadAppOpenAD() { loadFull(Format::AppOpen); }

bool AdMobAdsProvider::CheckInterstitialIsAvailable() {
  return serves(Format::Interstitial) && heldReady(Format::Interstitial);
}
bool AdMobAdsProvider::CheckRewardIsAvailable() {
  return serves(Format::Rewarded) && heldReady(Format::Rewarded);
}

// ---- Full-screen adverts ----

bool AdMobAdsProvider::ShowInterstitialAd(AdCallback onComplete, AdCallback, AdCallback onFailed) {
  if (!serves(Format::Interstitial)) return false;
  if (!heldReady(Format::Interstitial)) {
    LoadInterstitialAD();
    return false;
  }
  // Each show of any format takes a new number, and events captured with an older one are ignored:
  // once show 6 starts, a late close of show 5 returns early.
  const std::uint64_t show = ++show_;
  onCompleteInterstitial_ = std::move(onComplete);
  onFailedInterstitial_ = std::move(onFailed);
  // Closing a full-screen advert may bring a focus event; with the flag down, OnApplicationFocus
  // does not follow it with an app-open advert.
  ads_->isReadyToShowAppOpen = false;
  engine::logDebug("Showing Interstitial AD");
  const std::string unit = std::exchange(interstitial_.held, {});
  engine::Ref<AdMobAdsProvider> self(this);
  SimulatedAdNetwork::ShowEvents events;
  events.displayed = [] { engine::logDebug("Interstitial ad full screen content opened."); };
  events.hidden = [self, show] {
    AdMobAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    engine::logDebug("Interstitial ad full screen content closed.");
    // Moved out before it runs, so a new interstitial started inside the callback can store its
    // own callbacks without losing them here.
    AdCallback done = std::exchange(p->onCompleteInterstitial_, nullptr);
    p->onFailedInterstitial_ = nullptr;
    if (done) done("Interstitial Shown");
    p->armLater(1.0);
  };
  events.displayFailed = [self, show](const std::string& error) {
    AdMobAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    engine::logWarning("Interstitial ad failed to open full screen content with error : ", error);
    AdCallback failed = std::exchange(p->onFailedInterstitial_, nullptr);
    p->onCompleteInterstitial_ = nullptr;
    if (failed) failed("Interstitial Failed To Show");
    // App-open adverts must not stay off for the rest of the run.
    p->armLater(1.0);
  };
  return sdk().show(Format::Interstitial, unit, std::move(events));
}

bool AdMobAdsProvider::ShowRewardedAd(AdCallback onComplete, AdCallback, AdCallback) {
  if (!serves(Format::Rewarded)) return false;
  if (!heldReady(Format::Rewarded)) {
    engine::logWarning("Rewarded ad is not ready yet.");
    LoadRewardedAD();
    return false;
  }
  const std::uint64_t show = ++show_;
  ads_->isReadyToShowAppOpen = false;
  const std::string unit = std::exchange(rewarded_.held, {});
  engine::Ref<AdMobAdsProvider> self(this);
  // Shared by the reward and close events, which outlive this call. Reward then close runs
  // onComplete once and arms app-open adverts 2 s after the reward; a close without a reward arms
  // them after 1 s and runs no completion.
  auto earned = std::make_shared<bool>(false);
  SimulatedAdNetwork::ShowEvents events;
  events.displayed = [] { engine::logDebug("Rewarded ad full screen content opened."); };
  events.rewarded = [self, show, earned, done = std::move(onComplete)] {
    AdMobAdsProvider* p = self.get();
    if (!p || p->show_ != show || *earned) return;
    *earned = true;
    if (done) done("Rewarded Completed");
    p->armLater(2.0);
  };
  events.hidden = [self, show, earned] {
    AdMobAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    engine::logDebug("Rewarded ad full screen content closed.");
    if (!*earned) p->armLater(1.0);
  };
  events.displayFailed = [self, show](const std::string& error) {
    AdMobAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    engine::logWarning("Rewarded ad failed to open full screen content with error : ", error);
    p->armLater(1.0);
  };
  return sdk().show(Format::Rewarded, unit, std::move(events));
}

void AdMobAdsProvider::ShowAppOpenAD() {
  if (!serves(Format::AppOpen)) return;
  if (!ads_->isReadyToShowAppOpen || !heldReady(Format::AppOpen)) {
    LoadAppOpenAD();
    engine::logDebug("App open ad is not ready yet.");
    return;
  }
  ads_->isReadyToShowAppOpen = false;
  engine::logDebug("Showing App Open AD");
  // bannerHiddenByGame_ is left alone, so this does not count as the game's own hiding and
  // EnableAppOpenCheck can bring the banner back after the close.
  if (bannerView_) sdk().hideBanner(bannerView_);
  const std::uint64_t show = ++show_;
  const std::string unit = std::exchange(appOpen_.held, {});
  engine::Ref<AdMobAdsProvider> self(this);
  SimulatedAdNetwork::ShowEvents events;
  events.hidden = [self, show] {
    AdMobAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    engine::logDebug("App open ad full screen content closed.");
    p->armLater(1.0);
    // Taken out and cleared before running, so these actions run for one close only, and an action
    // that adds entries does not disturb the loop. clear() gives the moved-from list a defined
    // state.
    auto leave = std::move(p->ads_->OnLoadSceneOnAppOpenCloseOnStart);
    p->ads_->OnLoadSceneOnAppOpenCloseOnStart.clear();
    for (auto& action : leave) {
      if (action) action();
    }
    p->LoadAppOpenAD();
  };
  events.displayFailed = [self, show](const std::string& error) {
    AdMobAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    engine::logWarning("App open ad failed to open full screen content with error : ", error);
    p->armLater(1.0);
  };
  sdk().show(Format::AppOpen, unit, std::move(events));
}

void AdMobAdsProvider::OnApplicationFocus(bool hasFocus) {
  if (hasFocus && ads_ && ads_->isReadyToShowAppOpen) ShowAppOpenAD();
}

// Runs after a full-screen advert ends or pays its reward. Under AllPlacements it also restores
// the banner and refills both slots; loadFull skips a slot that is loading or still holds a ready
// advert.
void AdMobAdsProvider::EnableAppOpenCheck() {
  engine::logDebug("MY LOG: Activating App Open Check");
  ads_->isReadyToShowAppOpen = true;
  if (ads_->admobAdPlacement != AdsManager::AdmobAdPlacements::AllPlacements) return;
  switch (ads_->bannerInitState) {
    case AdsManager::BannerInitState::ManualInitialize:
      // ShowBannerAd sets this flag and HideBanner clears it, so under manual start the banner
      // returns only if the game last asked for it.
      if (_checkBannerStateForManual) ShowHideBanner();
      break;
    case AdsManager::BannerInitState::AutoInitialize:
      // A banner the game hid stays hidden.
      if (!bannerHiddenByGame_) ShowBannerAd({}, {}, {});
      break;
    case AdsManager::BannerInitState::Disable:
      break;
  }
  LoadRewardedAD();
  LoadInterstitialAD();
}

// ---- Banner ----

void AdMobAdsProvider::LoadBannerAD() {
  if (!serves(Format::Banner)) return;
  const std::string unit = ads_->enableAdmobTestAds ? sampleBannerId : ads_->admobBannerID;
  if (bannerView_) sdk().destroyBanner(bannerView_);
  const int position = ads_->bannerPlacement == AdsManager::BannerPlacement::Top ? 1 : 7;
  engine::Ref<AdMobAdsProvider> self(this);
  // The callback is built before the banner's handle exists, so both share this cell, filled once
  // createBanner returns. If banner 3 was replaced by 4, the late answer for 3 differs from
  // bannerView_ and is ignored.
  auto id = std::make_shared<int>(0);
  engine::logDebug("Loading banner ad.");
  bannerView_ = *id =
      sdk().createBanner(Format::Banner, unit, position, [self, id](bool filled, const std::string& error) {
        AdMobAdsProvider* p = self.get();
        if (!p || p->bannerView_ != *id) return;
        if (!filled) {
          engine::logDebug("Banner view failed to load an ad with error : ", error);
          return;
        }
        engine::logDebug("Banner view loaded an ad with response : simulated");
        // A loaded banner stays hidden under manual start until the game asks for it, and after
        // HideBanner. It still counts as loaded, so the coordinator's ShowBanner goes on to
        // ShowBannerAd.
        if (p->ads_->bannerInitState == AdsManager::BannerInitState::ManualInitialize &&
            !p->_checkBannerStateForManual) {
          engine::logDebug("Hide Banner on load for manual initialization...");
          p->sdk().hideBanner(*id);
        } else if (p->bannerHiddenByGame_) {
          p->sdk().hideBanner(*id);
        }
        p->_isBannerLoaded = true;
      });
}

// True means an existing view was shown. Otherwise a load starts and false returns; the flags are
// updated before that load, so its callback does not hide the new banner.
bool AdMobAdsProvider::ShowBannerAd(AdCallback, AdCallback, AdCallback) {
  if (!serves(Format::Banner)) return false;
  if (ads_->bannerInitState == AdsManager::BannerInitState::ManualInitialize)
    _checkBannerStateForManual = true;
  bannerHiddenByGame_ = false;
  if (bannerView_ && sdk().bannerExists(bannerView_)) {
    engine::logDebug("Showing banner Ad now ....");
    sdk().showBanner(bannerView_);
    return true;
  }
  engine::logDebug("Banner Ad is not loaded now loading...");
  LoadBannerAD();
  return false;
}

void AdMobAdsProvider::HideBanner() {
  if (!serves(Format::Banner)) return;
  if (ads_->bannerInitState == AdsManager::BannerInitState::ManualInitialize)
    _checkBannerStateForManual = false;
  // Recorded even without a view, so a banner that is still loading is hidden when it arrives.
  bannerHiddenByGame_ = true;
  if (bannerView_) sdk().hideBanner(bannerView_);
}

void AdMobAdsProvider::ShowHideBanner() {
  if (!serves(Format::Banner) || !bannerView_) return;
  bannerHiddenByGame_ = false;
  sdk().showBanner(bannerView_);
}

void AdMobAdsProvider::DestroyBanner() {
  if (!serves(Format::Banner)) return;
  _isBannerLoaded = false;
  if (bannerView_) sdk().destroyBanner(bannerView_);
  // Zero means no banner; it also makes a pending load callback see a different handle and return.
  bannerView_ = 0;
  engine::logDebug("Banner is destroyed");
}

bool AdMobAdsProvider::CheckBannerIsAvailable() { return serves(Format::Banner) && _isBannerLoaded; }
