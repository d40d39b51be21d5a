/*
 * Creates a banner view when the object is enabled and destroys it when disabled. view_ holds the
 * network's id for it, with 0 meaning none, which keeps a second enable from creating another.
 */
#include "services/ads/MRecBanner.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SimulatedAdNetwork.h"

PANQUETTE_REGISTER_COMPONENT(MRecBanner);

void MRecBanner::visitFields(engine::FieldVisitor& v) { v("rectBannerPosition", rectBannerPosition); }

void MRecBanner::onEnable() {
  AdsManager* ads = AdsManager::Instance.get();
  const int position = static_cast<int>(rectBannerPosition);
  // The field is filled from outside, so it may hold a number that is no enumerator; 9, for
  // example, is refused here.
  if (position < 0 || position > 8) {
    engine::logError("MRecBanner: position ", position, " is out of range");
    return;
  }
  if (!ads || view_) return;
  auto& network = SimulatedAdNetwork::on(*ads);
  view_ = network.createBanner(SimulatedAdNetwork::Format::MediumRectangle, ads->mRecAdUnitId, position,
                               [](bool filled, const std::string&) {
                                 if (filled) engine::logDebug("MRec Banner Loaded...");
                               });
  network.showBanner(view_);
}

void MRecBanner::onDisable() {
  if (!view_) return;
  if (SimulatedAdNetwork* network = SimulatedAdNetwork::instance.get()) network->destroyBanner(view_);
  view_ = 0;
}
