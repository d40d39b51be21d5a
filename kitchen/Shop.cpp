/*
 * Sells booster packs for gems, switches the shop's pages, credits gems for adverts and closes the
 * shop. The same component works on the map, where ui is a ShopScreens, and in a kitchen, where
 * table is set; many methods branch on these two. A purchase goes through buy(), which checks
 * everything before it spends gems, then adds the pack and refreshes the labels. Movements here
 * mostly use unscaled time because a kitchen is frozen while its shop is open.
 */
#include "kitchen/Shop.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/services/AudioSource.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "kitchen/RewardedAdvert.h"
#include "kitchen/ShopScreens.h"
#include "kitchen/Table.h"
#include "kitchen/UiMAnager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

PANQUETTE_REGISTER_COMPONENT(Shop);
PANQUETTE_REGISTER_METHOD(Shop, buyInstantBoost);
PANQUETTE_REGISTER_METHOD(Shop, buyNoBurntBoost);
PANQUETTE_REGISTER_METHOD(Shop, buyNoAngryCustomerBoost);
PANQUETTE_REGISTER_METHOD(Shop, buydoubleCurrencyBoost);
PANQUETTE_REGISTER_METHOD(Shop, buyExtrCustomers);
PANQUETTE_REGISTER_METHOD(Shop, buyExtrTime);
PANQUETTE_REGISTER_METHOD(Shop, clickOnEnableMode);
PANQUETTE_REGISTER_METHOD(Shop, clickOnBoostInfo);
PANQUETTE_REGISTER_METHOD(Shop, clickOnOKbutton);
PANQUETTE_REGISTER_METHOD(Shop, closeAnimation);
PANQUETTE_REGISTER_METHOD(Shop, PlayRewardedAd);
PANQUETTE_REGISTER_METHOD(Shop, rewardOnRewardedVideo);
PANQUETTE_REGISTER_METHOD(Shop, playinterstialAd);

namespace {

// Registered by hand because the name is overloaded: the lambda selects the version that takes a
// path.
const bool registeredCrossButton =
    engine::ComponentRegistry::addMethod(std::type_index(typeid(Shop)), "clickOnCrossButtonOfDialogue",
                                         [](engine::Component& c, const std::string& path) {
                                           static_cast<Shop&>(c).clickOnCrossButtonOfDialogue(path);
                                         });

// Takes the effect as a member pointer, so the check for a missing SoundManager stands in one
// place.
void playSound(void (SoundManager::*effect)(float)) {
  if (auto* sound = SoundManager::_instance.get()) (sound->*effect)(1.0f);
}

// A buy button's pulse: presses within it are one press.
constexpr double kPressSeconds = 0.4;

// Passes null through, so calls can be nested to walk down several levels with one check at the
// end.
engine::GameObject* childAt(engine::GameObject* object, std::size_t index) {
  return object && index < object->childCount() ? object->child(index) : nullptr;
}

}  // namespace

void CustumSpriteHolder::visitFields(engine::FieldVisitor& v) {
  v("_id", _id);
  v("selected", selected);
  v("notSelected", notSelected);
}

// --- Buying ----------------------------------------------------------------------------------

void Shop::buyInstantBoost(int price) { buy(InstantCook, price); }
void Shop::buyNoBurntBoost(int price) { buy(NoBurn, price); }
void Shop::buyNoAngryCustomerBoost(int price) { buy(NoAngryCustomer, price); }
void Shop::buydoubleCurrencyBoost(int price) { buy(DoubleCoins, price); }
void Shop::buyExtrCustomers(int price) { buy(ExtraCustomers, price); }
void Shop::buyExtrTime(int price) { buy(ExtraTime, price); }

// The order matters: repeated presses are dropped first, then the economy, price and pack are
// checked, and only then are gems spent. A failure before the spend therefore costs the player
// nothing.
void Shop::buy(Booster booster, int price) {
  const double now = world().time().unscaledTime();
  // Kept per booster, so buying one kind does not block another. After a press at 10.0 s, one at
  // 10.3 s is dropped and one at 10.5 s counts, because a dropped press does not move the stored
  // time. A negative entry means that no earlier press is compared.
  if (lastBuyAt_[booster] >= 0.0 && now - lastBuyAt_[booster] < kPressSeconds) {
    engine::logDebug("Shop: a second press of the same buy button; one pack only");
    return;
  }
  lastBuyAt_[booster] = now;
  AnimatingShopButtons(pressedButton());
  playSound(&SoundManager::buttonSound);
  GameEconomy* economy = GameEconomy::instance.get();
  if (!economy) {
    engine::logError("Shop: no economy; nothing is bought");
    return;
  }
  if (price < 0) {
    engine::logError("Shop: a buy button asks ", price, " gems; nothing is bought");
    return;
  }
  // Read before the spend, so that gems are not taken for an empty pack. A missing economy also
  // gives 0.
  const int pack = packOf(booster);
  if (pack <= 0) {
    engine::logError("Shop: booster ", static_cast<int>(booster), " is sold in packs of ", pack,
                     "; nothing is bought and no gems are taken");
    return;
  }
  // The checked spend takes the gems only when they suffice, in one change.
  if (!economy->trySpend(GameConstants::totalGems, price)) {
    // Too few gems: page 1 is shown instead of an error.
    clickOnEnableMode(1);
  } else {
    // With an argument these functions take the pack; without one, as in stockOf, they are read.
    switch (booster) {
      case InstantCook:
        economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(pack);
        break;
      case NoBurn:
        economy->SET_GET_TOTAL_BOOST_NO_BURN(pack);
        break;
      case NoAngryCustomer:
        economy->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(pack);
        break;
      case DoubleCoins:
        economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(pack);
        break;
      case ExtraCustomers:
        economy->SET_GET_EXTRA_CUSTOMERS(pack);
        break;
      case ExtraTime:
        economy->SET_GET_EXTRA_TIME(pack);
        break;
    }
    showStock(booster);
    celebrate();
  }
  refreshGems();
  // Relies on the enum order: only boosters up to DoubleCoins refresh the map's labels.
  if (booster <= DoubleCoins) updateText();
}

// Returns 0 for a missing economy or an unknown booster, which buy() treats as not for sale.
int Shop::packOf(Booster booster) const {
  const GameEconomy* economy = GameEconomy::instance.get();
  if (!economy) return 0;
  switch (booster) {
    case InstantCook:
      return economy->instantBoostPack;
    case NoBurn:
      return economy->noBurntBoostPack;
    case NoAngryCustomer:
      return economy->noAngryBoostPack;
    case DoubleCoins:
      return economy->doubeleCoinsBoostPack;
    case ExtraCustomers:
      return economy->ExtraCustomerBoostPack;
    case ExtraTime:
      return economy->ExtraTimeBoostPack;
  }
  return 0;
}

// Null when ui is empty or of another type, which is how callers tell the map from a kitchen.
ShopScreens* Shop::screens() const { return dynamic_cast<ShopScreens*>(ui.get()); }

int Shop::stockOf(Booster booster) const {
  const GameEconomy* economy = GameEconomy::instance.get();
  if (!economy) return 0;
  switch (booster) {
    case InstantCook:
      return economy->SET_GET_TOTAL_BOOST_INSTANT_COOK();
    case NoBurn:
      return economy->SET_GET_TOTAL_BOOST_NO_BURN();
    case NoAngryCustomer:
      return economy->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY();
    case DoubleCoins:
      return economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS();
    case ExtraCustomers:
      return economy->SET_GET_EXTRA_CUSTOMERS();
    case ExtraTime:
      return economy->SET_GET_EXTRA_TIME();
  }
  return 0;
}

void Shop::showStock(Booster booster) {
  // The enum value is the index into boostersText; a booster without a label is skipped.
  if (booster < static_cast<int>(boostersText.size()) && boostersText[booster]) {
    boostersText[booster]->setText(std::to_string(stockOf(booster)));
  }
}

// Plays the sound and shows the particles, which StopParticle hides after 3 seconds. Each part is
// skipped when its object is missing.
void Shop::celebrate() {
  if (auto* sound = SoundManager::_instance.get();
      sound && sound->soundAudioSource && !sound->levelComplete.empty()) {
    sound->soundAudioSource->playOneShot(sound->levelComplete.front(), 1.0f);
  }
  if (particle) {
    particle->gameObject().setActive(true);
    particle->play();
  }
  // Real time, like the shop's other movements: in a kitchen the shop is open while play is frozen.
  invoke(
      "StopParticle", 3.0, [this] { StopParticle(); }, engine::TimeKind::Real);
}

void Shop::refreshGems() {
  if (ShopScreens* map = screens()) {
    map->showGems();
  } else if (table) {
    table->showGems();
  }
}

void Shop::updateText() {
  // A kitchen has no booster labels outside the shop.
  if (ShopScreens* map = screens()) map->updateBoosterText();
}

// --- Pages and information -------------------------------------------------------------------

void Shop::clickOnEnableMode(int number) {
  AnimatingShopButtons(pressedButton());
  engine::logDebug("number sent is ::", number);
  playSound(&SoundManager::buttonSound);
  // Shows the page whose index equals number and hides the others: with three pages, 1 leaves only
  // the middle one on. A number outside the list hides them all. The tab sprites use the same
  // index and may be fewer than the pages.
  for (std::size_t i = 0; i < gemsAndCoins.size(); ++i) {
    const bool shown = static_cast<int>(i) == number;
    if (gemsAndCoins[i]) gemsAndCoins[i]->setActive(shown);
    if (i < select_notSelect_Sprites.size() && select_notSelect_Sprites[i]._id) {
      const CustumSpriteHolder& tab = select_notSelect_Sprites[i];
      engine::GameObject& label = tab._id->gameObject();
      engine::Image* look = label.getComponent<engine::Image>();
      // The tab's image may sit on the label itself or on its parent.
      if (!look && label.parent()) look = label.parent()->getComponent<engine::Image>();
      if (look) look->setSprite(shown ? tab.selected : tab.notSelected);
    }
  }
  // Only a kitchen slides the content in, and only for pages 0 and 1. The size test also protects
  // the index on the next line.
  if (!table || (number != 0 && number != 1) || number >= static_cast<int>(gemsAndCoins.size())) return;
  engine::GameObject* page = gemsAndCoins[number].get();
  engine::GameObject* content = childAt(page, 0);
  if (!content) return;
  engine::logDebug("Shop page shown: ", page->name());
  // An enabled animator could overwrite the position that the tween sets. onEnable switches it on
  // again the next time the shop opens.
  if (auto* animator = content->getComponent<engine::Animator>()) animator->setEnabled(false);
  if (auto* tweens = world().system<engine::TweenSystem>()) {
    tweens->move(*content, {-10.0f, 0.0f}, 1.0f).setUnscaled();
  }
}

void Shop::clickOnBoostInfo(const std::string& info) {
  if (infoText) infoText->setText(info);
  playSound(&SoundManager::buttonSound);
  playSound(&SoundManager::popUpSound);
}

void Shop::clickOnOKbutton() {
  playSound(&SoundManager::buttonSound);
  playSound(&SoundManager::popUpSound);
}

// --- Closing ---------------------------------------------------------------------------------

void Shop::closeAnimation() {
  // In a kitchen the in-level interface does the closing, so the curtains move only on the map.
  AnimatingShopButtons(pressedButton());
  if (ShopScreens* map = screens(); map && !table) map->hideAdsOfferIfShown();
  if (table) {
    if (table->uiManager) {
      table->uiManager->clickOnCrossButtonOfShop();
    } else {
      engine::logError("Shop: the kitchen has no in-level interface to close the shop");
    }
    return;
  }
  auto* tweens = world().system<engine::TweenSystem>();
  // The shop may be destroyed while the curtains move, so the callback goes through a reference.
  engine::Ref<Shop> self(this);
  auto closed = [self] {
    if (!self) return;
    engine::logDebug("curtains moved to sides.");
    self->clickOnCrossButtonOfDialogue(&self->gameObject());
  };
  // The right curtain carries the closing callback, so without it the shop closes at once. The
  // left one is optional and takes the same 1.5 s, so both are aside when the dialog closes.
  if (!tweens || !Curtain_Right) {
    closed();
    return;
  }
  if (Curtain_Left)
    tweens->move(*Curtain_Left, {-400.0f, 0.0f}, 1.5f).setEase(engine::Ease::Linear).setUnscaled();
  tweens->move(*Curtain_Right, {400.0f, 0.0f}, 1.5f)
      .setEase(engine::Ease::Linear)
      .setUnscaled()
      .onComplete(closed);
}

void Shop::clickOnCrossButtonOfDialogue(engine::GameObject* dialogue) {
  engine::logDebug("Shop: closing ", dialogue ? dialogue->name() : std::string("nothing"));
  playSound(&SoundManager::buttonSound);
  playSound(&SoundManager::popDownSound);
  if (dialogue) {
    // The direct parent is hidden too, unless it is a root object, which may hold more than this
    // dialog.
    if (engine::GameObject* parent = dialogue->parent(); parent && !parent->isRoot())
      parent->setActive(false);
    dialogue->setActive(false);
  }
  engine::logDebug("dialogue closed...");
  // Back in a kitchen, the play interface returns and time runs again at normal speed.
  if (table) {
    if (table->uiManager && table->uiManager->gamePlayUI) table->uiManager->gamePlayUI->setActive(true);
    world().setTimeScale(1.0f);
  }
}

void Shop::clickOnCrossButtonOfDialogue(const std::string& dialoguePath) {
  engine::GameObject* dialogue = nullptr;
  if (!dialoguePath.empty()) {
    // A leading slash searches the whole world, other paths start at this shop: "/A/B" is looked
    // up from the top, "B" below the shop.
    dialogue = dialoguePath.front() == '/' ? world().find(dialoguePath) : gameObject().find(dialoguePath);
  }
  if (!dialogue) {
    engine::logError("Shop: no dialog at ", dialoguePath);
    return;
  }
  clickOnCrossButtonOfDialogue(dialogue);
}

// Pulses the button twice in four steps of 0.1 s, 0.4 s in all, which matches kPressSeconds.
// Earlier tweens on the button are ended first, so quick presses do not stack their scaling.
void Shop::AnimatingShopButtons(engine::GameObject* button) {
  auto* tweens = world().system<engine::TweenSystem>();
  if (!button || !tweens) return;
  tweens->kill(*button, false);
  tweens->sequence()
      .append(tweens->scale(*button, 1.3f, 0.1f))
      .append(tweens->scale(*button, 1.0f, 0.1f))
      .append(tweens->scale(*button, 1.3f, 0.1f))
      .append(tweens->scale(*button, 1.0f, 0.1f))
      .setTarget(*button);
}

// Uses the last object that handled a tap, so it is meant to be called from within a button's
// handler.
engine::GameObject* Shop::pressedButton() const {
  const auto* input = world().system<engine::InputSystem>();
  if (!input) return nullptr;
  engine::GameObject* pressed = input->lastTapHandler().get();
  // Only a control of this shop pulses.
  return pressed && gameObject().isAncestorOf(*pressed) ? pressed : nullptr;
}

// --- Gems for adverts ------------------------------------------------------------------------

void Shop::PlayRewardedAd() {
  // The advert can outlast the shop, so the reward is given only if the shop still exists.
  engine::Ref<Shop> self(this);
  rewarded_advert::showOrNotice(*this, noRewardPrefab, [self] {
    if (self) self->RewardAdSuccess();
  });
  AnalyticsManager::TriggerFirebaseEvent("Played Rewarded Ad from Shop.");
}

void Shop::RewardAdSuccess() {
  // The advert offer belongs to the map; a kitchen skips this.
  if (ShopScreens* map = screens(); map && !table) map->hideAdsOfferIfShown();
  addGemsInEconomy(3);
}

void Shop::addGemsInEconomy(int gems) {
  playSound(&SoundManager::coinsAddSound);
  if (GameEconomy* economy = GameEconomy::instance.get()) economy->SET_GET_TOTAL_GEMS_OF_GAME(gems);
  refreshGems();
  AnalyticsManager::TriggerFirebaseEvent("Coins added in Economy " + std::to_string(gems));
  engine::logDebug("Gems_added_in_Economy:", gems);
  if (particle) particle->play();
}

// Credits 10 gems, against 3 in RewardAdSuccess, refreshes only the map's counter and then hides
// the free-coins button.
void Shop::rewardOnRewardedVideo() {
  if (GameEconomy* economy = GameEconomy::instance.get()) economy->SET_GET_TOTAL_GEMS_OF_GAME(10);
  if (ShopScreens* map = screens()) map->showGems();
  playSound(&SoundManager::coinsAddSound);
  if (freeCoinsButton) freeCoinsButton->setActive(false);
}

void Shop::playinterstialAd() {
  if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitial();
}

void Shop::StopParticle() {
  if (particle) particle->gameObject().setActive(false);
}

// --- Lifecycle -------------------------------------------------------------------------------

void Shop::onEnable() {
  // Undoes what clickOnEnableMode left behind: the animators it disabled run again, and the gems
  // page has its list put back at its starting position.
  for (auto& page : gemsAndCoins) {
    engine::GameObject* content = childAt(page.get(), 0);
    if (!content) continue;
    if (auto* animator = content->getComponent<engine::Animator>()) animator->setEnabled(true);
    // The page is recognised by its object name, so renaming it in the scene would stop the list
    // from being reset.
    if (page->name().find("Coins And Gems") != std::string::npos) {
      if (engine::GameObject* list = childAt(childAt(content, 0), 0)) list->setLocalPosition({-168.0f, 0.0f});
    }
  }
}

void Shop::start() {
  // Counts in int because an enum value cannot be incremented directly. Every booster from
  // InstantCook to ExtraTime must have consecutive values for this to reach them all.
  for (int booster = InstantCook; booster <= ExtraTime; ++booster) showStock(static_cast<Booster>(booster));
}

void Shop::visitFields(engine::FieldVisitor& v) {
  v("gemsAndCoins", gemsAndCoins);
  v("select_notSelect_Sprites", select_notSelect_Sprites);
  v("ui", ui);
  v("table", table);
  v("infoText", infoText);
  v("boostersText", boostersText);
  v("Curtain_Left", Curtain_Left);
  v("Curtain_Right", Curtain_Right);
  v("particle", particle);
  v("noRewardPrefab", noRewardPrefab);
  v("freeCoinsButton", freeCoinsButton);
}
