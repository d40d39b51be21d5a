/*
 * Loads the promotion document, gathers its pictures as files, and shows them in a full panel or a
 * banner strip whose clicks open the store. LoadDataFileFromLocal tries the cache first and falls
 * back to the server routine, which stores the document and starts the interstitial pictures. Each
 * list has its own counter, ready flag, and a pair of picture and store-id vectors filled
 * together, so one index serves both. The strip gives way whenever another network has a banner,
 * which is asked through AdsManager.
 */
#include "services/ads/CrossPromotionManager.h"

#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/services/DataFolder.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "platform/HttpRequest.h"
#include "services/ads/AdsManager.h"
#include "services/ads/CrossPromotionAdsProvider.h"

engine::Ref<CrossPromotionManager> CrossPromotionManager::Instance;

PANQUETTE_REGISTER_COMPONENT(CrossPromotionManager);
PANQUETTE_REGISTER_METHOD(CrossPromotionManager, OnCrossPromotionInterstitialADClicked);
PANQUETTE_REGISTER_METHOD(CrossPromotionManager, OnCrossPromotionInterstitialADClosed);
PANQUETTE_REGISTER_METHOD(CrossPromotionManager, OnCrossPromotionBannerClicked);

namespace {

constexpr std::uintmax_t kMaxCachedBytes = 4 * 1024 * 1024;

// Returns the whole file or nothing: a missing file, one above `cap`, or a short read all give
// nullopt. The size is tested before the buffer is allocated.
std::optional<std::string> readFile(const std::filesystem::path& path, std::uintmax_t cap) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > cap) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  if (in.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
  return text;
}

// The file is replaced whole or not at all.
bool writeAtomically(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary file sits next to its target, so the rename stays within one folder;
  // "Banner0.png" is first written as "Banner0.png.tmp".
  auto temporary = path;
  temporary += ".tmp";
  {
    // The inner block ends the stream's life, so the file is closed before it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
  return !ec;
}

// The name becomes one folder of the cache path, so dots and separators are refused; a name such
// as "../x" cannot lead out of the cache folder.
bool safeAccountName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return true;
}

// Waits for a download while the frame loop runs.
engine::WaitAwaiter finished(HttpRequest& request) {
  // The request is captured by reference and must outlive the wait; both callers keep it as a
  // local of their own coroutine.
  return engine::waitUntil([&request] { return request.finished(); });
}

}  // namespace

void CrossPromotionManager::visitFields(engine::FieldVisitor& v) {
  v("interstitialADPanel", interstitialADPanel);
  v("interstitialADImage", interstitialADImage);
  v("_bannerADPanel", _bannerADPanel);
  v("_plistLink", _plistLink);
  v("_accountName", _accountName);
  v("applicationId", applicationId);
  v("maxDocumentBytes", maxDocumentBytes);
  v("maxPictureBytes", maxPictureBytes);
}

void CrossPromotionManager::awake() {
  Instance = engine::Ref<CrossPromotionManager>(this);
  // Climbs to the ancestor just below the root, so the whole branch this component sits in is kept
  // across scene loads, not just its own object.
  engine::GameObject* top = &gameObject();
  while (top->parent() && !top->parent()->isRoot()) top = top->parent();
  world().keepAcrossLoads(*top);
}

void CrossPromotionManager::onDestroy() {
  // A newer manager may have taken over the instance in its awake; it must not be cleared by an
  // older one going away.
  if (Instance.get() == this) Instance.reset();
}

// nullopt means there is no place to cache: the local load stops, and the picture download ends
// without a request, because pictures are shown from files.
std::optional<std::filesystem::path> CrossPromotionManager::cacheFolder() const {
  if (!safeAccountName(_accountName)) {
    engine::logError("CrossPromotion: the account name is not a plain folder name; nothing is cached");
    return std::nullopt;
  }
  auto* folder = world().service<engine::DataFolder>();
  if (!folder) return std::nullopt;
  return folder->root() / kCacheFolder / _accountName;
}

std::optional<CrossPromotionData> CrossPromotionManager::JsonConverter(const std::string& text) {
  std::string error;
  auto data = CrossPromotionData::parse(text, error);
  if (!data) engine::logWarning("CrossPromotion: the promotion document is refused: ", error);
  return data;
}

bool CrossPromotionManager::IsAppInstalled(const std::string&) { return false; }

// IsAppInstalled answers false for every id, so in effect this only keeps the game from promoting
// itself.
bool CrossPromotionManager::promotable(const std::string& id) const {
  return !IsAppInstalled(id) && id != applicationId;
}

bool CrossPromotionManager::otherBannerLoaded() const {
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) return false;
  // Passes this component's own adapter as the one to leave out; otherwise a ready strip would
  // count as another network's banner and hide itself.
  return ads->CheckBannerIsAvailable(ads->gameObject().getComponent<CrossPromotionAdsProvider>());
}

bool CrossPromotionManager::landscape() const {
  // This game runs in portrait, in the window as on a phone.
  return false;
}

// ---- Loading ----

void CrossPromotionManager::LoadDataFileFromLocal() {
  const auto folder = cacheFolder();
  if (!folder) return;
  // The lower bound of 1 matters for the cast: a setting of -1 would otherwise become a huge
  // unsigned limit.
  const auto text =
      readFile(*folder / kDocumentFile, static_cast<std::uintmax_t>(std::max(1, maxDocumentBytes)));
  if (text) crossPromotionData = JsonConverter(*text);
  if (text && crossPromotionData) {
    readCachedPictures(List::Interstitial);
    if (readCachedPictures(List::Banner)) return;
  }
  engine::logDebug("CrossPromotion: <color=Red>Error while opening CommonLink.plist file locally!</color>");
  // Reached when the document is missing or refused, or a banner picture is missing or bad.
  // `busy_` keeps a second document download from starting beside a running one.
  if (!busy_) startRoutine(LoadDataFileFromServer());
}

// Needs a loaded document and a valid cache folder, both checked by the caller. `counter` refers
// to the member, so progress outlives a failure: with three entries and the second file missing,
// it stops at 1 with one picture listed, and the next pass over that list goes on from there.
bool CrossPromotionManager::readCachedPictures(List list) {
  const bool interstitial = list == List::Interstitial;
  const auto& entries = interstitial ? crossPromotionData->interstitialGamesList.interstitialDataList
                                     : crossPromotionData->bannerGamesList.bannerDataList;
  int& counter = interstitial ? _interstitialADCounter : _bannerADCounter;
  const auto folder = cacheFolder();
  while (counter < static_cast<int>(entries.size())) {
    const auto& entry = entries[static_cast<std::size_t>(counter)];
    // A skipped entry uses up a number but adds no picture. If entry 1 of three is skipped, files
    // 0 and 2 are listed at positions 0 and 1, so file numbers are not vector indexes.
    if (!promotable(entry.bundleID)) {
      ++counter;
      continue;
    }
    // The name must be built exactly as in downloadPictures, or cached pictures are never found.
    const auto path =
        *folder / ((interstitial ? "Interstitial" : "Banner") + std::to_string(counter) + ".png");
    const auto bytes = readFile(path, kMaxCachedBytes);
    std::string error;
    if (!bytes || !PromotionPicture::acceptable(*bytes, error)) {
      engine::logDebug("CrossPromotion: Exception : the cached picture ", path.filename().string(),
                       " is missing or bad");
      return false;
    }
    (interstitial ? interstitialSprites : bannerSprites).push_back(path);
    (interstitial ? interstitialStoreID : bannerStoreID).push_back(entry.bundleID);
    ++counter;
  }
  listDone(list);
  return true;
}

// The ready flag means the list is finished, even if no entry gave a picture; the show methods
// therefore test the vectors for emptiness as well.
void CrossPromotionManager::listDone(List list) {
  if (list == List::Interstitial) {
    engine::logDebug("CrossPromotion: all interstitial pictures loaded");
    _isCrossPromotionInterstitialReady = true;
    return;
  }
  engine::logDebug("CrossPromotion: all banner pictures loaded");
  _isCrossPromotionBannerReady = true;
  if (otherBannerLoaded()) {
    engine::logDebug("CrossPromotion: Banner from other network is already loaded...");
  } else {
    ShowCrossPromotionBannerAD();
  }
}

// The try count is a member and is not reset here, so failures add up over separate runs; once
// they reach the limit, a new run ends without a request.
engine::Routine CrossPromotionManager::LoadDataFileFromServer() {
  busy_ = true;
  while (_loadingTries < kMaxDocumentTries) {
    engine::logDebug("CrossPromotion: Loading Data from server...");
    HttpRequest::Limits limits;
    limits.maxBytes = static_cast<std::size_t>(std::max(1, maxDocumentBytes));
    HttpRequest request(_plistLink, limits);
    co_await finished(request);
    auto result = request.poll();
    std::optional<CrossPromotionData> data;
    // A refused document leaves `data` empty and counts as a failed try, just like a network
    // error.
    if (result && result->ok) data = JsonConverter(result->body);
    if (data) {
      crossPromotionData = std::move(data);
      engine::logDebug("CrossPromotion: Data loaded in object....");
      // Only a good document replaces the cache: an error page never does.
      const auto folder = cacheFolder();
      std::error_code ec;
      if (folder) std::filesystem::create_directories(*folder, ec);
      // A failed cache write is only logged; the document in memory is still used for this run.
      if (!folder || ec || !writeAtomically(*folder / kDocumentFile, result->body)) {
        engine::logError("CrossPromotion: the promotion document cannot be cached");
      } else {
        engine::logDebug("Cross promotion data loaded from server successfully...");
      }
      if (!crossPromotionData->interstitialGamesList.interstitialDataList.empty()) {
        engine::logDebug("CrossPromotion: Interstitial Data found! Loading started..");
        LoadCrossPromotionInterstitialADFromServer();
      }
      busy_ = false;
      co_return;
    }
    engine::logWarning("CrossPromotion: Unable to Load Cross promotion! Check your URL! (",
                       result ? (result->ok ? "refused document" : result->error) : "no answer", ")");
    ++_loadingTries;
    // Pauses two seconds between tries, but not after the last one.
    if (_loadingTries < kMaxDocumentTries) co_await engine::wait(2.0);
  }
  busy_ = false;
}

void CrossPromotionManager::LoadCrossPromotionInterstitialADFromServer() {
  // Two routines on one list would share its counter and could add the same picture twice, so a
  // running list is not started again.
  if (crossPromotionData && !picturesRunning_[0]) startRoutine(downloadPictures(List::Interstitial));
}

void CrossPromotionManager::LoadCrossPromotionBannerADFromServer() {
  if (crossPromotionData && !picturesRunning_[1]) startRoutine(downloadPictures(List::Banner));
}

engine::Routine CrossPromotionManager::downloadPictures(List list) {
  const bool interstitial = list == List::Interstitial;
  picturesRunning_[interstitial ? 0 : 1] = true;
  const auto folder = cacheFolder();
  std::error_code ec;
  if (folder) std::filesystem::create_directories(*folder, ec);
  int& counter = interstitial ? _interstitialADCounter : _bannerADCounter;
  int tries = 0;
  while (folder && !ec) {
    // Taken afresh on each pass, because the document can be replaced while the routine waits for
    // a download.
    const auto& entries = interstitial ? crossPromotionData->interstitialGamesList.interstitialDataList
                                       : crossPromotionData->bannerGamesList.bannerDataList;
    if (counter >= static_cast<int>(entries.size())) {
      listDone(list);
      break;
    }
    // Copied, not referenced: the entry is still needed after the wait, when the list it came from
    // may have changed.
    const auto entry = entries[static_cast<std::size_t>(counter)];
    if (!promotable(entry.bundleID)) {
      ++counter;
      continue;
    }
    const auto path =
        *folder / ((interstitial ? "Interstitial" : "Banner") + std::to_string(counter) + ".png");
    HttpRequest::Limits limits;
    limits.maxBytes = static_cast<std::size_t>(std::max(1, maxPictureBytes));
    HttpRequest request(landscape() ? entry.landscapeImagePath : entry.portraitImagePath, limits);
    co_await finished(request);
    auto result = request.poll();
    std::string error = result ? result->error : "no answer";
    // A successful answer can still carry something other than a picture, so the bytes are checked
    // before they reach the cache.
    const bool good = result && result->ok && PromotionPicture::acceptable(result->body, error);
    // The path is listed only once the file is written, as the image component is later given the
    // path and not the bytes. Clearing `tries` gives the next entry its full number of attempts.
    if (good && writeAtomically(path, result->body)) {
      (interstitial ? interstitialSprites : bannerSprites).push_back(path);
      (interstitial ? interstitialStoreID : bannerStoreID).push_back(entry.bundleID);
      ++counter;
      tries = 0;
      continue;
    }
    engine::logWarning("CrossPromotion: the picture of ", entry.bundleID,
                       " is not used: ", good ? "it cannot be cached" : error);
    // A picture that keeps failing is passed over, so the entries behind it still come.
    if (++tries >= kMaxPictureTries) {
      ++counter;
      tries = 0;
    }
  }
  // Also reached when there is no folder to write to, so a later call can start the list again.
  picturesRunning_[interstitial ? 0 : 1] = false;
}

// ---- The panel ----

bool CrossPromotionManager::ShowCrossPromotionInterstitialAD(AdCallback onComplete, AdCallback, AdCallback) {
  // Every refusal comes before the callback is stored, so a false return leaves an earlier
  // callback untouched and this one never runs.
  if (!_isCrossPromotionInterstitialReady || interstitialSprites.empty()) return false;
  engine::GameObject* panel = interstitialADPanel.get();
  if (!panel) return false;
  onComplete_ = std::move(onComplete);
  auto* random = world().service<engine::Random>();
  const int count = static_cast<int>(interstitialSprites.size());
  // Without a random service the first picture is used. The index is kept because the click
  // handler looks up the store id with it.
  _currentInterstitialADIndex = random ? random->range(0, count) : 0;
  panel->setActive(true);
  if (engine::Image* image = interstitialADImage.get()) {
    image->setPictureFile(interstitialSprites[static_cast<std::size_t>(_currentInterstitialADIndex)]);
    image->setPreserveAspect(true);
  }
  // The banner would otherwise stay up with the panel; finishInterstitial asks for one again if
  // another network has it loaded.
  if (AdsManager* ads = AdsManager::Instance.get()) ads->HideBanner();
  return true;
}

void CrossPromotionManager::finishInterstitial() {
  // The callback is taken out of the member before it runs, so it cannot run a second time even if
  // it leads back here.
  AdCallback done = std::exchange(onComplete_, nullptr);
  if (done) done("Cross-promotion Interstitial");
  if (engine::GameObject* panel = interstitialADPanel.get()) panel->setActive(false);
  _isCrossPromotionBannerAlreadyShowing = false;
  if (otherBannerLoaded()) {
    engine::logDebug("Showing already loaded banner");
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowBanner();
  }
}

void CrossPromotionManager::OnCrossPromotionInterstitialADClicked() {
  engine::GameObject* panel = interstitialADPanel.get();
  // Once the panel is hidden, further taps do nothing, so one showing does not finish twice.
  if (!panel || !panel->activeSelf()) return;
  const auto index = static_cast<std::size_t>(_currentInterstitialADIndex);
  if (index < interstitialStoreID.size() && CrossPromotionData::validBundleId(interstitialStoreID[index])) {
    if (auto* links = world().service<engine::LinkOpener>())
      links->open(kStoreLink + interstitialStoreID[index]);
  }
  // The advert counts as completed even when no store link could be opened.
  finishInterstitial();
}

void CrossPromotionManager::OnCrossPromotionInterstitialADClosed() {
  engine::GameObject* panel = interstitialADPanel.get();
  if (!panel || !panel->activeSelf()) return;
  engine::logDebug("CrossPromotion: Closing interstitial AD CP");
  // Closing ends the same way as a click, so the completion callback runs here too.
  finishInterstitial();
}

// ---- The strip ----

bool CrossPromotionManager::ShowCrossPromotionBannerAD() {
  if (!_isCrossPromotionBannerReady || _isCrossPromotionBannerAlreadyShowing) return false;
  // An empty list passes only when another network has a banner, since the refresh then just hides
  // the strip and needs no picture.
  if (!otherBannerLoaded() && bannerSprites.empty()) return false;
  RefreshCrossPromotionBannerAD();
  return true;
}

void CrossPromotionManager::RefreshCrossPromotionBannerAD() {
  if (otherBannerLoaded()) {
    HideCrossPromotionBanner();
    return;
  }
  if (!_isCrossPromotionBannerReady) return;
  engine::GameObject* strip = _bannerADPanel.get();
  // Hidden first, so the strip does not stay up with an old picture when there is none to show.
  if (strip) strip->setActive(false);
  if (bannerSprites.empty() || !strip) return;
  auto* random = world().service<engine::Random>();
  _currentBannerADIndex = random ? random->range(0, static_cast<int>(bannerSprites.size())) : 0;
  if (auto* image = strip->getComponent<engine::Image>()) {
    image->setPictureFile(bannerSprites[static_cast<std::size_t>(_currentBannerADIndex)]);
  }
  strip->setActive(true);
  _isCrossPromotionBannerAlreadyShowing = true;
}

void CrossPromotionManager::HideCrossPromotionBanner() {
  if (engine::GameObject* strip = _bannerADPanel.get()) strip->setActive(false);
  // Clearing the flag is what lets ShowCrossPromotionBannerAD bring the strip back; while it is
  // set, that call returns false.
  _isCrossPromotionBannerAlreadyShowing = false;
}

void CrossPromotionManager::OnCrossPromotionBannerClicked() {
  const auto index = static_cast<std::size_t>(_currentBannerADIndex);
  // The index outlives the strip's showing, so the flag is tested too; a click on a hidden strip
  // opens nothing. Unlike the panel, the strip stays up after a click.
  if (!_isCrossPromotionBannerAlreadyShowing || index >= bannerStoreID.size()) return;
  const std::string& id = bannerStoreID[index];
  engine::logDebug(id);
  if (!CrossPromotionData::validBundleId(id)) return;
  if (auto* links = world().service<engine::LinkOpener>()) links->open(kStoreLink + id);
}
