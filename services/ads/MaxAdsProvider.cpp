/*
 * Serves the adverts assigned to network B, from loading to showing and reloading. Initialize()
 * starts the network, and its callback opens the way for loads; a full-screen show then reports
 * back through events that tell the caller, rearm app-open adverts and load the next one. The
 * three full-screen formats share the show_ counter and the coordinator's isReadyToShowAppOpen
 * flag. The banner is a single view whose wanted state is remembered apart from its temporary
 * hiding behind an app-open advert.
 */
#include "services/ads/MaxAdsProvider.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

PANQUETTE_REGISTER_COMPONENT(MaxAdsProvider);

namespace {

int slot(SimulatedAdNetwork::Format format) { return static_cast<int>(format); }

}  // namespace

void MaxAdsProvider::awake() {
  ads_ = findCoordinator();
  // watchFocus takes a plain function pointer, so the lambda captures nothing and gets the adapter
  // as an argument. The cast holds because watchFocus passes back the same object it was called
  // on.
  watchFocus([](IAdsProvider& provider, bool hasFocus) {
    static_cast<MaxAdsProvider&>(provider).OnApplicationFocus(hasFocus);
  });
}

// Takes one of the coordinator's per-format network fields. It is read again on each call, so a
// format reassigned during the run is followed at once.
bool MaxAdsProvider::serves(AdsManager::NetworkType field) const {
  return ads_ && field == AdsManager::NetworkType::Applovin;
}

SimulatedAdNetwork& MaxAdsProvider::sdk() { return SimulatedAdNetwork::on(*this); }

// The numbers follow the scheme of MRecBanner::RectBannerPosition: 1 is top centre, 7 bottom
// centre, and 3, the centre, catches a value outside the two placements.
int MaxAdsProvider::bannerPosition(AdsManager::BannerPlacement placement) {
  switch (placement) {
    case AdsManager::BannerPlacement::Top:
      return 1;
    case AdsManager::BannerPlacement::Bottom:
      return 7;
  }
  return 3;
}

// Doubles with each failure in a row: attempt 1 gives 2, attempt 2 gives 4, attempt 3 gives 8,
// until kMaxRetryExponent caps the exponent. retryLater counts up first, so attempt 0 is not used.
double MaxAdsProvider::retryDelay(int attempt) { return std::pow(2.0, std::min(kMaxRetryExponent, attempt)); }

void MaxAdsProvider::Initialize() {
  if (!ads_) return;
  // Loops over a copy, so a callback that changes StartLoadingNextScene cannot invalidate the
  // iteration.
  for (const auto& start : std::vector(ads_->StartLoadingNextScene)) {
    if (start) start();
  }
  engine::Ref<MaxAdsProvider> self(this);
  sdk().initialise("network B (" + ads_->maxSdkKey + ")", [self] {
    if (MaxAdsProvider* provider = self.get()) provider->onSdkInitialised();
  });
}

// initialized_ must be set first, because load() and LoadBannerAD() return early without it. In
// manual mode the banner is left for a later LoadBannerAD() call.
void MaxAdsProvider::onSdkInitialised() {
  initialized_ = true;
  engine::logDebug("MAX SDK Initialized");
  LoadInterstitialAD();
  if (ads_->bannerInitState == AdsManager::BannerInitState::AutoInitialize) LoadBannerAD();
  LoadAppOpenAD();
  LoadRewardedAD();
}

// Keeps at most one request per format in flight and skips a unit that is already filled, so
// callers may ask as often as they like. The flag is set before the request, so that a callback
// clears it and not the other way round.
void MaxAdsProvider::load(Format format) {
  if (!initialized_ || loading_[slot(format)]) return;
  const std::string& unit = format == Format::Interstitial ? ads_->interstitialAdUnitId
                            : format == Format::Rewarded   ? ads_->rewardedAdUnitId
                                                           : ads_->appOpenAdUnitId;
  if (sdk().ready(format, unit)) return;
  loading_[slot(format)] = true;
  engine::Ref<MaxAdsProvider> self(this);
  sdk().load(format, unit, [self, format](bool filled, const std::string& error) {
    if (MaxAdsProvider* provider = self.get()) provider->onLoaded(format, filled, error);
  });
}

// Clears the in-flight flag first, otherwise the next load of this format would be refused.
// Interstitial and rewarded failures are retried with growing delays, and a fill resets the count;
// a failed app-open load is not retried here but requested again when one is next wanted.
void MaxAdsProvider::onLoaded(Format format, bool filled, const std::string& error) {
  loading_[slot(format)] = false;
  engine::logDebug("network B: ", SimulatedAdNetwork::formatName(format),
                   filled ? " loaded" : " failed to load: ", error);
  switch (format) {
    case Format::Interstitial:
      if (filled) {
        _interstitialRetryAttempt = 0;
      } else {
        retryLater(format);
      }
      break;
    case Format::Rewarded:
      if (filled) {
        _rewardedRetryAttempt = 0;
      } else {
        retryLater(format);
      }
      break;
    case Format::AppOpen:
      if (!filled) break;
      // The cold-start advert is shown once, and only while the first scene is still up.
      if (_appOpenCheckForColdStart && !ads_->isSceneSwitchedForAppOpen) {
        _appOpenCheckForColdStart = false;
        ShowAppOpenIfReady();
      } else {
        // Too late for the cold start: a later close must not leave the scene.
        ads_->OnLoadSceneOnAppOpenCloseOnStart.clear();
      }
      break;
    default:
      break;
  }
}

void MaxAdsProvider::retryLater(Format format) {
  int& attempt = format == Format::Interstitial ? _interstitialRetryAttempt : _rewardedRetryAttempt;
  ++attempt;
  const char* name = format == Format::Interstitial ? "retryInterstitial" : "retryRewarded";
  invoke(name, retryDelay(attempt), [this, format] {
    if (format == Format::Interstitial) {
      LoadInterstitialAD();
    } else {
      LoadRewardedAD();
    }
  });
  invoke("ChangeAppOpenStatusToShow", 1.0, [this] { ChangeAppOpenStatusToShow(); });
}

// ---- Full-screen adverts ----

void MaxAdsProvider::LoadInterstitialAD() {
  if (ads_ && serves(ads_->interstitialNetworkType)) load(Format::Interstitial);
}

void MaxAdsProvider::LoadRewardedAD() {
  if (ads_ && serves(ads_->rewardedNetworkType)) load(Format::Rewarded);
}

void MaxAdsProvider::LoadAppOpenAD() {
  if (ads_ && serves(ads_->appOpenNetworkType)) load(Format::AppOpen);
}

// Not a pure query: when nothing is ready it also starts a load, so polling it is enough to get an
// advert in time.
bool MaxAdsProvider::CheckInterstitialIsAvailable() {
  if (!ads_ || !serves(ads_->interstitialNetworkType)) return false;
  if (sdk().ready(Format::Interstitial, ads_->interstitialAdUnitId)) return true;
  // A format that became this network's after the start is loaded on first demand.
  load(Format::Interstitial);
  return false;
}

bool MaxAdsProvider::CheckRewardIsAvailable() {
  if (!ads_ || !serves(ads_->rewardedNetworkType)) return false;
  if (sdk().ready(Format::Rewarded, ads_->rewardedAdUnitId)) return true;
  load(Format::Rewarded);
  return false;
}

// When no advert is ready it returns false without running a callback, so the caller must act on
// the result. The skipped callback is not used by this network.
bool MaxAdsProvider::ShowInterstitialAd(AdCallback onComplete, AdCallback, AdCallback onFailed) {
  if (!CheckInterstitialIsAvailable()) {
    if (ads_ && serves(ads_->interstitialNetworkType)) engine::logDebug("Interstitial Ad not ready");
    return false;
  }
  const std::uint64_t show = ++show_;
  interstitialDone_ = std::move(onComplete);
  interstitialFailed_ = std::move(onFailed);
  ads_->isReadyToShowAppOpen = false;
  engine::Ref<MaxAdsProvider> self(this);
  SimulatedAdNetwork::ShowEvents events;
  events.hidden = [self, show] {
    MaxAdsProvider* p = self.get();
    // A later show of any full-screen format raises show_, after which events of this one are
    // ignored.
    if (!p || p->show_ != show) return;
    // Both callbacks are taken out of the members before one runs, so a caller that starts another
    // show from inside it does not have its new callbacks wiped.
    AdCallback done = std::exchange(p->interstitialDone_, nullptr);
    p->interstitialFailed_ = nullptr;
    if (done) done("Interstitial Shown");
    p->invoke("ChangeAppOpenStatusToShow", 1.0, [p] { p->ChangeAppOpenStatusToShow(); });
    p->LoadInterstitialAD();
  };
  events.displayFailed = [self, show](const std::string& error) {
    MaxAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    engine::logDebug("network B: the interstitial failed to display: ", error);
    AdCallback failed = std::exchange(p->interstitialFailed_, nullptr);
    p->interstitialDone_ = nullptr;
    // The caller waits for the advert (the countdown keeps the game frozen): it is told.
    if (failed) failed("Interstitial Ad Failed!");
    p->invoke("ChangeAppOpenStatusToShow", 1.0, [p] { p->ChangeAppOpenStatusToShow(); });
    p->LoadInterstitialAD();
  };
  return sdk().show(Format::Interstitial, ads_->interstitialAdUnitId, std::move(events));
}

// The completion hangs on the rewarded event, not on closing. Closing drops a completion that has
// not run, so an advert left early gives no reward.
bool MaxAdsProvider::ShowRewardedAd(AdCallback onComplete, AdCallback, AdCallback onFailed) {
  if (!CheckRewardIsAvailable()) {
    if (ads_ && serves(ads_->rewardedNetworkType)) engine::logDebug("Rewarded Ad not ready");
    return false;
  }
  const std::uint64_t show = ++show_;
  rewardDone_ = std::move(onComplete);
  ads_->isReadyToShowAppOpen = false;
  engine::Ref<MaxAdsProvider> self(this);
  SimulatedAdNetwork::ShowEvents events;
  events.rewarded = [self, show] {
    MaxAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    // Taking the callback out means a repeated event cannot pay the reward twice.
    AdCallback done = std::exchange(p->rewardDone_, nullptr);
    if (done) done("Reward Received.");
  };
  events.hidden = [self, show] {
    MaxAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    p->rewardDone_ = nullptr;
    // Closed with or without a reward, app-open adverts are armed again.
    p->invoke("ChangeAppOpenStatusToShow", 1.0, [p] { p->ChangeAppOpenStatusToShow(); });
    p->LoadRewardedAD();
  };
  events.displayFailed = [self, show, onFailed](const std::string&) {
    MaxAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    p->rewardDone_ = nullptr;
    if (onFailed) onFailed("Rewarded Ad Failed to load!");
    p->invoke("ChangeAppOpenStatusToShow", 1.0, [p] { p->ChangeAppOpenStatusToShow(); });
    p->LoadRewardedAD();
  };
  return sdk().show(Format::Rewarded, ads_->rewardedAdUnitId, std::move(events));
}

// ---- App-open ----

void MaxAdsProvider::ShowAppOpenIfReady() {
  if (!ads_ || !serves(ads_->appOpenNetworkType)) return;
  if (!sdk().ready(Format::AppOpen, ads_->appOpenAdUnitId)) {
    LoadAppOpenAD();
    return;
  }
  // Lowered before the show, so a return to the foreground meanwhile does not request a second
  // app-open advert.
  ads_->isReadyToShowAppOpen = false;
  const std::uint64_t show = ++show_;
  engine::Ref<MaxAdsProvider> self(this);
  // Shared by closing and by a failed display, so the waiting scene change goes ahead in both
  // cases.
  auto ended = [self, show] {
    MaxAdsProvider* p = self.get();
    if (!p || p->show_ != show) return;
    p->invoke("ChangeAppOpenStatusToShow", 1.0, [p] { p->ChangeAppOpenStatusToShow(); });
    p->LoadAppOpenAD();
    engine::logDebug("OnDismiss App Open Ad...");
    // The list is emptied before the actions run: each runs once, and one that adds to the list
    // does not disturb the loop.
    auto leave = std::move(p->ads_->OnLoadSceneOnAppOpenCloseOnStart);
    p->ads_->OnLoadSceneOnAppOpenCloseOnStart.clear();
    for (auto& action : leave) {
      if (action) action();
    }
  };
  SimulatedAdNetwork::ShowEvents events;
  events.hidden = ended;
  events.displayFailed = [ended](const std::string&) { ended(); };
  // A refused show brings no banner change, so only the flag has to be put back.
  if (!sdk().show(Format::AppOpen, ads_->appOpenAdUnitId, std::move(events))) {
    ads_->isReadyToShowAppOpen = true;
    return;
  }
  _bannerIsHiddenForAppOpen = true;
  // Hides the view directly and not through HideBanner(), which would record it as the game's own
  // wish and keep the banner from coming back afterwards.
  if (banner_) sdk().hideBanner(banner_);
}

// Runs with a delay of 1.0 after a full-screen advert ends. It rearms app-open adverts and, if one
// had hidden the banner, brings the banner back when the game still wants it: in manual mode the
// last call must have been a show, in automatic mode the game must not have hidden it.
void MaxAdsProvider::ChangeAppOpenStatusToShow() {
  if (!ads_) return;
  ads_->isReadyToShowAppOpen = true;
  if (!_bannerIsHiddenForAppOpen) return;
  _bannerIsHiddenForAppOpen = false;
  const auto mode = ads_->bannerInitState;
  // A banner the game hid stays hidden.
  if ((mode == AdsManager::BannerInitState::ManualInitialize && _checkBannerStateForManual) ||
      (mode == AdsManager::BannerInitState::AutoInitialize && !bannerHiddenByGame_)) {
    ShowBannerAd({}, {}, {});
  }
}

void MaxAdsProvider::OnApplicationFocus(bool hasFocus) {
  // Showing a full-screen advert lowers isReadyToShowAppOpen, which keeps a focus return from
  // opening another on top of it.
  if (hasFocus && ads_ && serves(ads_->appOpenNetworkType) && ads_->isReadyToShowAppOpen)
    ShowAppOpenIfReady();
}

// ---- Banner ----

void MaxAdsProvider::LoadBannerAD() {
  if (!ads_ || !serves(ads_->bannerNetworkType) || !initialized_) return;
  // One banner view: a new walk replaces the old view instead of piling them up.
  if (banner_) sdk().destroyBanner(banner_);
  _isBannerLoaded = false;
  engine::Ref<MaxAdsProvider> self(this);
  // The callback is built before createBanner returns the view's id, so it reads the id through
  // this shared integer, filled in by the assignment below.
  auto id = std::make_shared<int>(0);
  banner_ = *id =
      sdk().createBanner(Format::Banner, ads_->bannerAdUnitId, bannerPosition(ads_->bannerPlacement),
                         [self, id](bool filled, const std::string&) {
                           // Only the current view's load counts.
                           MaxAdsProvider* p = self.get();
                           if (p && p->banner_ == *id) p->_isBannerLoaded = filled;
                         });
  ShowBannerAd({}, {}, {});
}

// Records that the game wants the banner even when no view exists, and still returns true; it does
// not create one. The callbacks are not used.
bool MaxAdsProvider::ShowBannerAd(AdCallback, AdCallback, AdCallback) {
  if (!ads_ || !serves(ads_->bannerNetworkType)) return false;
  if (ads_->bannerInitState == AdsManager::BannerInitState::ManualInitialize)
    _checkBannerStateForManual = true;
  bannerHiddenByGame_ = false;
  if (banner_) sdk().showBanner(banner_);
  return true;
}

void MaxAdsProvider::HideBanner() {
  if (!ads_ || !serves(ads_->bannerNetworkType)) return;
  if (ads_->bannerInitState == AdsManager::BannerInitState::ManualInitialize)
    _checkBannerStateForManual = false;
  bannerHiddenByGame_ = true;
  if (banner_) sdk().hideBanner(banner_);
}

void MaxAdsProvider::ShowHideBanner() { ShowBannerAd({}, {}, {}); }

// Leaves the wanted state alone. With the id at 0, show and hide calls touch no view until
// LoadBannerAD() creates a new one.
void MaxAdsProvider::DestroyBanner() {
  if (!ads_ || !serves(ads_->bannerNetworkType)) return;
  if (banner_) sdk().destroyBanner(banner_);
  banner_ = 0;
  _isBannerLoaded = false;
}

// A filled load is not enough: the network must also still know the view.
bool MaxAdsProvider::CheckBannerIsAvailable() {
  return ads_ && serves(ads_->bannerNetworkType) && _isBannerLoaded && banner_ && sdk().bannerExists(banner_);
}
