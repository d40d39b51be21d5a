/*
 * Turns the downloaded promotion text into typed lists and checks package ids and pictures. parse
 * walks the two optional lists and gives each to readEntries, which checks every entry before
 * appending it. The first bad value ends the whole parse, so a caller gets either a complete
 * document or nullopt with a reason.
 */
#include "services/ads/CrossPromotionData.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/HttpRequest.h"

namespace {

// On failure `out` may already hold the entries before the bad one; parse drops its whole result
// in that case.
bool readEntries(const nlohmann::json& list, std::vector<CrossPromotionData::Entry>& out,
                 std::string& error) {
  if (!list.is_array()) {
    error = "a list of applications is not a list";
    return false;
  }
  // Checked before any entry is copied, so an oversized list costs no further work.
  if (list.size() > CrossPromotionData::kMaxEntries) {
    error = "a list holds more than " + std::to_string(CrossPromotionData::kMaxEntries) + " applications";
    return false;
  }
  for (const auto& item : list) {
    if (!item.is_object()) {
      error = "an application is not an object";
      return false;
    }
    CrossPromotionData::Entry entry;
    for (const auto& [key, value] : item.items()) {
      std::string* field = key == "bundleID"             ? &entry.bundleID
                           : key == "portraitImagePath"  ? &entry.portraitImagePath
                           : key == "landscapeImagePath" ? &entry.landscapeImagePath
                                                         : nullptr;
      // Unknown keys are skipped, so a document may carry extra fields without being refused.
      if (!field) continue;
      if (!value.is_string() || value.get_ref<const std::string&>().size() > 2048) {
        error = "\"" + key + "\" is not a text of reasonable length";
        return false;
      }
      *field = value.get<std::string>();
    }
    // An entry without a "bundleID" key still has an empty id here and is refused by this check.
    if (!CrossPromotionData::validBundleId(entry.bundleID)) {
      error = "an application's package id is not a store package id";
      return false;
    }
    for (const std::string* url : {&entry.portraitImagePath, &entry.landscapeImagePath}) {
      if (!HttpRequest::allowedUrl(*url)) {
        error = "a picture address is not an http or https address";
        return false;
      }
    }
    out.push_back(std::move(entry));
  }
  return true;
}

}  // namespace

// Walks the id once; `atStart` is true while a segment still needs its first letter. "com.game_1"
// passes with two segments, "com" fails with one, "com..game" fails at the second dot, "com.1game"
// at the digit, and "com.game." at the end because `atStart` is still true.
bool CrossPromotionData::validBundleId(const std::string& id) {
  if (id.empty() || id.size() > kMaxBundleIdLength) return false;
  int segments = 0;
  bool atStart = true;
  for (char c : id) {
    // The character functions are undefined for negative values, which a plain char can hold for
    // bytes above 0x7f.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '.') {
      if (atStart) return false;
      atStart = true;
      continue;
    }
    if (atStart) {
      if (!std::isalpha(u) || u > 0x7f) return false;
      ++segments;
      atStart = false;
    } else if (!(std::isalnum(u) && u <= 0x7f) && c != '_') {
      return false;
    }
  }
  return !atStart && segments >= 2;
}

std::optional<CrossPromotionData> CrossPromotionData::parse(const std::string& text, std::string& error) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // catches.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    error = "the document is not a JSON object";
    return std::nullopt;
  }
  CrossPromotionData data;
  if (auto it = document.find("interstitialGamesList"); it != document.end()) {
    if (!it->is_object()) {
      error = "\"interstitialGamesList\" is not an object";
      return std::nullopt;
    }
    if (auto list = it->find("interstitialDataList");
        list != it->end() && !readEntries(*list, data.interstitialGamesList.interstitialDataList, error)) {
      return std::nullopt;
    }
  }
  if (auto it = document.find("bannerGamesList"); it != document.end()) {
    if (!it->is_object()) {
      error = "\"bannerGamesList\" is not an object";
      return std::nullopt;
    }
    if (auto refresh = it->find("bannerRefreshTime"); refresh != it->end()) {
      // The range is tested on 64 bits before narrowing to int, so 4294967297 is refused instead
      // of turning into 1. 0 and 3600 both pass, and a missing key keeps the default of 10.
      if (!refresh->is_number_integer() || refresh->get<std::int64_t>() < 0 ||
          refresh->get<std::int64_t>() > 3600) {
        error = "\"bannerRefreshTime\" is not a whole number of seconds";
        return std::nullopt;
      }
      data.bannerGamesList.bannerRefreshTime = refresh->get<int>();
    }
    if (auto list = it->find("bannerDataList");
        list != it->end() && !readEntries(*list, data.bannerGamesList.bannerDataList, error)) {
      return std::nullopt;
    }
  }
  return data;
}

// The size is written only for an accepted picture, and either pointer may be null.
bool PromotionPicture::acceptable(const std::string& bytes, std::string& error, std::uint32_t* width,
                                  std::uint32_t* height) {
  const auto size = engine::PictureFile::check(bytes, error);
  if (!size) return false;
  if (width) *width = size->width;
  if (height) *height = size->height;
  return true;
}
