#pragma once

// What the boost shop needs of the level map's screens when it is opened there: the gem counter,
// the target screen's booster labels and the advert offer that may sit over the shop. The map's
// screen controller implements it; in a kitchen the shop talks to the level controller instead.
class ShopScreens {
 public:
  virtual ~ShopScreens() = default;
  virtual void showGems() = 0;
  virtual void updateBoosterText() = 0;
  // Hides the advert-offer dialog when it is showing.
  virtual void hideAdsOfferIfShown() = 0;
};
