// The shop's booster purchases and gem advert as the kitchen uses them.

#include <gtest/gtest.h>

#include "KitchenUiFixture.h"
#include "data/GameEconomy.h"
#include "engine/ui/ParticleEffect.h"
#include "kitchen/Shop.h"
#include "kitchen/UiMAnager.h"

namespace kitchen_ui {
namespace {

// Buys boosters and watches the gem advert in a shop opened over a running kitchen, then checks
// gems, booster stocks, labels and events. OpenShop seeds the store before play and opens the shop
// before any test acts. Some tests tap the shop's controls, others call its handlers directly with
// a price.
const std::string kShop = "/Canvas/ShopOverlay/Shop";

struct OpenShop {
  KitchenUi k;
  explicit OpenShop(int gems) {
    // Stocks of 1 and 4 are seeded so that a purchase can be seen to add to a stock instead of
    // replacing it. The expected sums below start from them.
    k.setPref("TotalGemsOfTheGame", gems);
    k.setPref("TotalNumberOFExrtTimeBoosts", 1);
    k.setPref("TotalNumberOFCustomersBoosts", 4);
    k.play({.time = 60, .coins = 100});
    k.ui().openShopDialogue();
    // Real time, since the kitchen stands frozen behind the shop. Taps come only after this wait.
    k.advance(2.6);
  }
  Shop& shop() { return k.shop(); }
};

TEST(ShopPurchase, GemsEqualToThePriceBuyAPackAndOneGemLessShowsTheGemsPage) {
  OpenShop s(30);
  EXPECT_EQ(s.k.text(kShop + "/Labels/Time"), "1");
  EXPECT_EQ(s.k.text(kShop + "/Labels/NoAngry"), "4");
  s.k.takeSounds();
  s.k.tap(kShop + "/BuyTime");  // 30 gems
  EXPECT_EQ(s.k.pref("TotalGemsOfTheGame"), 0);
  EXPECT_EQ(s.k.pref("TotalNumberOFExrtTimeBoosts"), 1 + s.k.economy().ExtraTimeBoostPack);
  EXPECT_EQ(s.k.text(kShop + "/Labels/Time"), std::to_string(1 + s.k.economy().ExtraTimeBoostPack));
  EXPECT_EQ(s.k.text("/Canvas/HUD/TopBar/Gems"), "0");
  EXPECT_TRUE(s.k.active(kShop + "/Particle"));
  const auto sounds = s.k.takeSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "levelComplete"), sounds.end());
  s.k.advance(3.1);  // real time: the celebration ends while the kitchen is frozen
  EXPECT_FALSE(s.k.active(kShop + "/Particle"));

  // One gem short of the price of 30: gems and stock must stay as they are, and the shop turns
  // from its panel to the gems page.
  s.k.setPref("TotalGemsOfTheGame", 29);
  s.k.tap(kShop + "/BuyTime");
  EXPECT_EQ(s.k.pref("TotalGemsOfTheGame"), 29);
  EXPECT_EQ(s.k.pref("TotalNumberOFExrtTimeBoosts"), 1 + s.k.economy().ExtraTimeBoostPack);
  EXPECT_TRUE(s.k.active(kShop + "/Frame/Pages/Gems"));
  EXPECT_FALSE(s.k.active(kShop + "/Frame/Pages/Panel"));
}

TEST(ShopPurchase, EachBoosterAddsItsOwnPackToItsOwnStock) {
  OpenShop s(1000);
  GameEconomy& e = s.k.economy();
  struct Case {
    // Each handler takes its price as an argument, so the loop can charge the same 25 for every
    // booster.
    void (Shop::*buy)(int);
    const char* key;
    int pack;
  };
  const Case cases[] = {
      {&Shop::buyInstantBoost, "TotalNumberOFInstantBoosts", e.instantBoostPack},
      {&Shop::buyNoBurntBoost, "TotalNumberOFNoBurnBoosts", e.noBurntBoostPack},
      {&Shop::buyNoAngryCustomerBoost, "TotalNumberOFCustomersBoosts", 4 + e.noAngryBoostPack},
      {&Shop::buydoubleCurrencyBoost, "TotalNumberOFDoubleCoinsBoosts", e.doubeleCoinsBoostPack},
      {&Shop::buyExtrCustomers, "TotalNumberOFExrtaCustomerBoosts", e.ExtraCustomerBoostPack},
      {&Shop::buyExtrTime, "TotalNumberOFExrtTimeBoosts", 1 + e.ExtraTimeBoostPack},
  };
  // Tracks the balance across the purchases: six at 25 take 1000 down to 850, and the negative
  // price afterwards must leave it there.
  int gems = 1000;
  for (const auto& c : cases) {
    (s.shop().*c.buy)(25);
    gems -= 25;
    EXPECT_EQ(s.k.pref(c.key), c.pack) << c.key;
    EXPECT_EQ(s.k.pref("TotalGemsOfTheGame"), gems) << c.key;
  }
  s.shop().buyExtrTime(-5);  // a bad price from the scene buys nothing
  EXPECT_EQ(s.k.pref("TotalGemsOfTheGame"), gems);
}

TEST(ShopAdvert, AWatchedAdvertAddsThreeGemsAndNoAdvertShowsTheNotice) {
  OpenShop s(4);
  s.k.ads().rewardReady = true;
  s.shop().PlayRewardedAd();
  s.k.ads().earnReward();
  EXPECT_EQ(s.k.pref("TotalGemsOfTheGame"), 7);
  EXPECT_EQ(s.k.text("/Canvas/HUD/TopBar/Gems"), "7");
  EXPECT_TRUE(s.k.analytics().sent("Played_Rewarded_Ad_from_Shop."));
  EXPECT_TRUE(s.k.analytics().sent("Coins_added_in_Economy_3"));

  s.k.ads().rewardReady = false;
  // Clears the first advert's events, so the check below proves that the event goes out even when
  // no advert is ready.
  s.k.analytics().events.clear();
  s.shop().PlayRewardedAd();
  EXPECT_EQ(s.k.pref("TotalGemsOfTheGame"), 7);
  EXPECT_TRUE(s.k.analytics().sent("Played_Rewarded_Ad_from_Shop."));
}

TEST(ShopClose, InAKitchenTheInterfaceClosesItAndTheDialogCloserResumesPlay) {
  OpenShop s(0);
  s.k.tap(kShop + "/Close");
  s.k.advance(1.6);
  EXPECT_FALSE(s.k.active(kShop));
  EXPECT_TRUE(s.k.active("/Canvas/WarningOverlay/Warning"));

  s.k.ui().disableTopUI();
  // Sets the scale to 0 by hand, so the 1 checked at the end must come from the closer. The closer
  // is given the dialog but has to hide the overlay around it.
  s.k.world().setTimeScale(0.0f);
  s.shop().clickOnCrossButtonOfDialogue(s.k.find("/Canvas/WarningOverlay/Warning"));
  EXPECT_FALSE(s.k.find("/Canvas/WarningOverlay")->activeSelf());
  EXPECT_TRUE(s.k.active("/Canvas/HUD"));
  EXPECT_FLOAT_EQ(s.k.world().timeScale(), 1.0f);
}

}  // namespace
}  // namespace kitchen_ui
