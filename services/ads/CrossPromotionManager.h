#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/ads/AdCallback.h"
#include "services/ads/CrossPromotionData.h"

namespace engine {
class Image;
}

// The game's own adverts for other applications: a full-screen panel and a banner strip, each
// with a picture of a promoted application; a tap opens its store page. The list comes from a
// document at `_plistLink`; the document and the pictures are cached in the data folder under
// "CrossPromotionData/<account>/". The game never starts it; a caller does (LoadDataFileFromLocal).
//
// Everything downloaded is treated as hostile: only http and https, capped sizes, a strictly read
// document, PNG pictures within pixel caps, package ids checked before they reach a store link, a
// cache folder named only by a checked account name, and cache files replaced whole and only by
// good downloads. Failed downloads are retried a bounded number of times.
class CrossPromotionManager : public engine::Component {
 public:
  static constexpr int kMaxDocumentTries = 10;
  static constexpr int kMaxPictureTries = 3;
  static constexpr const char* kCacheFolder = "CrossPromotionData";
  static constexpr const char* kDocumentFile = "CommonLink.save";
  static constexpr const char* kStoreLink = "market://details?id=";

  static engine::Ref<CrossPromotionManager> Instance;

  // Scene settings.
  engine::Ref<engine::GameObject> interstitialADPanel;
  engine::Ref<engine::Image> interstitialADImage;
  engine::Ref<engine::GameObject> _bannerADPanel;
  std::string _plistLink;
  std::string _accountName;
  std::string applicationId;  // this game's own package id, never promoted
  int maxDocumentBytes = 64 * 1024;
  int maxPictureBytes = 2 * 1024 * 1024;

  // State.
  std::optional<CrossPromotionData> crossPromotionData;
  std::vector<std::filesystem::path> interstitialSprites, bannerSprites;
  std::vector<std::string> interstitialStoreID, bannerStoreID;
  int _interstitialADCounter = 0;
  int _bannerADCounter = 0;
  int _currentInterstitialADIndex = 0;
  int _currentBannerADIndex = 0;
  bool _isCrossPromotionInterstitialReady = false;
  bool _isCrossPromotionBannerReady = false;
  bool _isCrossPromotionBannerAlreadyShowing = false;
  int _loadingTries = 0;

  void awake() override;
  void onDestroy() override;
  void visitFields(engine::FieldVisitor& v) override;

  void LoadDataFileFromLocal();
  void LoadCrossPromotionInterstitialADFromServer();
  void LoadCrossPromotionBannerADFromServer();
  static std::optional<CrossPromotionData> JsonConverter(const std::string& text);
  // No package manager on this platform: nothing counts as installed.
  static bool IsAppInstalled(const std::string& packageId);

  bool ShowCrossPromotionInterstitialAD(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed);
  void OnCrossPromotionInterstitialADClicked();
  void OnCrossPromotionInterstitialADClosed();
  bool ShowCrossPromotionBannerAD();
  void RefreshCrossPromotionBannerAD();
  void HideCrossPromotionBanner();
  void OnCrossPromotionBannerClicked();
  bool IsCrossPromotionInterstitialIsLoaded() const { return _isCrossPromotionInterstitialReady; }
  bool IsCrossPromotionBannerIsLoaded() const { return _isCrossPromotionBannerReady; }

  // The cache folder, or nullopt when the account name could leave it.
  std::optional<std::filesystem::path> cacheFolder() const;
  bool loading() const { return busy_; }

 private:
  enum class List { Interstitial, Banner };
  engine::Routine LoadDataFileFromServer();
  engine::Routine downloadPictures(List list);
  bool readCachedPictures(List list);
  void listDone(List list);
  bool promotable(const std::string& id) const;
  bool otherBannerLoaded() const;
  bool landscape() const;
  void finishInterstitial();

  AdCallback onComplete_;
  bool busy_ = false;
  bool picturesRunning_[2] = {};
};
