#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/PictureFile.h"

// The list of promoted applications, as the promotion document publishes it.
struct CrossPromotionData {
  struct Entry {
    std::string bundleID;
    std::string portraitImagePath;
    std::string landscapeImagePath;
  };
  struct InterstitialGamesList {
    std::vector<Entry> interstitialDataList;
  };
  struct BannerGamesList {
    int bannerRefreshTime = 10;
    std::vector<Entry> bannerDataList;
  };

  InterstitialGamesList interstitialGamesList;
  BannerGamesList bannerGamesList;

  static constexpr std::size_t kMaxEntries = 32;
  static constexpr std::size_t kMaxBundleIdLength = 150;

  // Reads a downloaded document strictly: an object whose two lists, when present, are objects of
  // the expected fields and types, with at most kMaxEntries entries each. An entry whose package id
  // is no valid store id, or whose picture addresses are not http or https, is refused with the
  // document. nullopt, with the reason in `error`, for anything else.
  static std::optional<CrossPromotionData> parse(const std::string& text, std::string& error);

  // A store package id: dot-separated segments of letters, digits and '_', each starting with a
  // letter, at least two segments, at most kMaxBundleIdLength characters.
  static bool validBundleId(const std::string& id);
};

// What a downloaded picture must be: a complete PNG no larger than the caps, the same checks the
// front end makes before it draws one (engine::PictureFile).
struct PromotionPicture {
  static constexpr std::uint32_t kMaxSide = engine::PictureFile::kMaxSide;
  static constexpr std::uint64_t kMaxPixels = engine::PictureFile::kMaxPixels;

  // True for a PNG whose header chunk is whole and whose size is within the caps, with its end
  // chunk in place (a truncated download fails); `error` says why not.
  static bool acceptable(const std::string& bytes, std::string& error, std::uint32_t* width = nullptr,
                         std::uint32_t* height = nullptr);
};
