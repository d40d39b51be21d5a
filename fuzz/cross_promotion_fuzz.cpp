// The cross-promotion document, as a download could hand it to the game.
#include "FuzzSupport.h"
#include "platform/HttpRequest.h"
#include "services/ads/CrossPromotionData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  std::string error;
  const auto document = CrossPromotionData::parse(std::string(fuzz::text(data, size)), error);
  fuzz::check(document.has_value() == error.empty(), "a refusal says why, an acceptance says nothing");
  if (!document) return 0;
  for (const auto* list :
       {&document->interstitialGamesList.interstitialDataList, &document->bannerGamesList.bannerDataList}) {
    fuzz::check(list->size() <= CrossPromotionData::kMaxEntries, "lists are capped");
    for (const auto& entry : *list) {
      // Whatever is accepted is safe to put into a store link and to download.
      fuzz::check(CrossPromotionData::validBundleId(entry.bundleID), "package ids are store ids");
      fuzz::check(HttpRequest::allowedUrl(entry.portraitImagePath) &&
                      HttpRequest::allowedUrl(entry.landscapeImagePath),
                  "pictures come over http or https");
    }
  }
  return 0;
}
