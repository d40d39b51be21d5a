#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "kitchen/InLevelShop.h"

namespace engine {
class ParticleEffect;
class Text;
}  // namespace engine
class ShopScreens;
class Table;

// The look of one shop page's tab.
struct CustumSpriteHolder {
  engine::Ref<engine::Text> _id;  // the tab's label; its object (or the parent's) shows the look
  std::string selected;
  std::string notSelected;

  void visitFields(engine::FieldVisitor& v);
};

// The boost shop: gems buy packs of the six boosters, and a rewarded advert pays gems. Its openers
// slide its two curtains apart; in a kitchen (`table` set) the in-level interface also closes it.
// On the level map `ui` points at the map's screen controller (a ShopScreens), which shows the gems
// and the target screen's booster labels.
//
// A press buys one pack: a second press of the same buy button while its pulse runs (a double tap)
// buys nothing, and a pack of no boosters (a pack size of 0 or less) takes no gems.
class Shop : public engine::Component, public InLevelShop {
 public:
  // Booster indexes of the buy operations and of boostersText.
  enum Booster {
    InstantCook = 0,
    NoBurn = 1,
    NoAngryCustomer = 2,
    DoubleCoins = 3,
    ExtraCustomers = 4,
    ExtraTime = 5
  };

  // Each buys one pack for `price` gems, or shows page 1 when gems are short.
  void buyInstantBoost(int price);
  void buyNoBurntBoost(int price);
  void buyNoAngryCustomerBoost(int price);
  void buydoubleCurrencyBoost(int price);
  void buyExtrCustomers(int price);
  void buyExtrTime(int price);
  // Shows page `number` and hides the others.
  void clickOnEnableMode(int number);
  // Shows a booster's information.
  void clickOnBoostInfo(const std::string& info);
  // The information panel's OK.
  void clickOnOKbutton();
  // Refreshes the level map's booster labels (nothing to refresh in a kitchen).
  void updateText();
  // The close control: in a kitchen the in-level interface closes the shop.
  void closeAnimation();
  // Hides a dialog and its parent; in a kitchen play resumes.
  void clickOnCrossButtonOfDialogue(engine::GameObject* dialogue);
  // The same for buttons, which name the dialog by its path.
  void clickOnCrossButtonOfDialogue(const std::string& dialoguePath);
  // A double pulse of a pressed button.
  void AnimatingShopButtons(engine::GameObject* button);
  // A rewarded advert for 3 gems.
  void PlayRewardedAd();
  // The advert was watched.
  void RewardAdSuccess();
  // Adds gems with sound, counter, analytics and particles.
  void addGemsInEconomy(int gems);
  // Adds 10 gems and hides the free-coins button.
  void rewardOnRewardedVideo();
  // Shows an interstitial advert.
  void playinterstialAd();
  // Hides the celebration.
  void StopParticle();

  engine::GameObject* curtainLeft() const override { return Curtain_Left.get(); }
  engine::GameObject* curtainRight() const override { return Curtain_Right.get(); }

  // Resets the pages' animations and the scrolled list.
  void onEnable() override;
  // Fills the stock labels.
  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  std::vector<engine::Ref<engine::GameObject>> gemsAndCoins;  // the pages
  std::vector<CustumSpriteHolder> select_notSelect_Sprites;   // one per page
  engine::Ref<engine::Component> ui;                          // set on the map: a ShopScreens
  engine::Ref<Table> table;                                   // set in a kitchen
  engine::Ref<engine::Text> infoText;
  std::vector<engine::Ref<engine::Text>> boostersText;  // stock labels by booster index
  engine::Ref<engine::GameObject> Curtain_Left;
  engine::Ref<engine::GameObject> Curtain_Right;
  engine::Ref<engine::ParticleEffect> particle;
  engine::Ref<engine::GameObject> noRewardPrefab;
  engine::Ref<engine::GameObject> freeCoinsButton;

 private:
  void buy(Booster booster, int price);
  int stockOf(Booster booster) const;
  void showStock(Booster booster);
  void celebrate();
  void refreshGems();
  // The button the player just pressed, if any.
  engine::GameObject* pressedButton() const;
  // The map's screens, when `ui` is set and is one.
  ShopScreens* screens() const;
  int packOf(Booster booster) const;

  // When each buy button last bought, in real seconds (a double tap buys once).
  double lastBuyAt_[ExtraTime + 1] = {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
};
