#pragma once

#include "engine/core/Component.h"

// Shows and hides the banner from scene events. The first ShowBanner of the run loads and shows it
// through the coordinator's banner walk; later ones show the existing banner again.
class BannerShow : public engine::Component {
 public:
  static inline bool OnShowBanner = false;

  void ShowBanner();
  void HideBanner();
};
