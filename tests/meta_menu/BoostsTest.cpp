/*
 * Checks the boosters on the map's target screen: unlock levels, the free first unit, buying with
 * gems, the badge and the shop's packs. BoostsTest wires a hub, a boosters manager, four booster
 * buttons and a shop over the screens of MapScreens. Preferences and gems that the map start
 * should see are set before build(); then openTarget() shows the screen, and tap() and ok() play
 * the player's two steps. The tests compare three results that have to agree: the stored
 * preferences, the gem total and the labels on screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/Shop.h"
#include "meta/BoostsManager.h"
#include "meta/DoubleCoinsBoost.h"
#include "meta/InstantCookBoost.h"
#include "meta/LevelAndUpgradeManager.h"
#include "meta/NoAngryCustomerBoost.h"
#include "meta/SaveBurnBoost.h"
#include "tests/meta_screens/MapScreensFixture.h"

namespace {

using mapscreens::MapScreens;

// The map's screens with a real hub over them, the four booster buttons on the target screen, the
// booster dialog under "Dialogues" and the shop with its four pre-level rows.
class BoostsTest : public ::testing::Test {
 public:
  // Preferences that the map start reads, such as a first-use mark or a stock, have to be set
  // before this call, because it ends by settling the screens.
  void build(int playerLevel) {
    m.setPref(GameConstants::levelNumber, playerLevel);
    engine::World& w = m.t.world();
    m.tutorial->hand = &w.createObject("Hand");
    m.tutorial->hand->setActive(false);
    hub = &w.createObject("Map Hub").addComponent<LevelAndUpgradeManager>();
    hub->upgradesAndLevelUI = m.ui;
    m.ui->levelAndUpgradeManager = hub;

    // The holder starts inactive, so a dialog under it shows once both the holder and the dialog
    // itself are switched on.
    engine::GameObject& dialogues = w.createObject("Dialogues");
    dialogues.setActive(false);
    manager = &w.createObject("Boosters").addComponent<BoostsManager>();
    hub->BoostsManager = manager;
    manager->levelAndUpgradeManager = hub;
    engine::GameObject& dialog = dialogues.createChild("Boost Dialog");
    dialog.setActive(false);
    manager->bootsDialogue = &dialog;
    manager->dialogueInformationPart = &dialog.createChild("Information");
    manager->moreGemsRequiredObject = &dialog.createChild("More Gems");
    manager->buyGemsButton = &dialog.createChild("Buy Gems");
    manager->buyBoostButton = &dialog.createChild("Buy");
    manager->getFreeButton = &dialog.createChild("Get Free");
    manager->textForStatment = &MapScreens::text(dialog, "Statement");
    manager->textOfInformation = &MapScreens::text(dialog, "Need");
    manager->priceText = &MapScreens::text(dialog, "Price");
    engine::GameObject& info = dialogues.createChild("Boost Info");
    info.setActive(false);
    manager->dialogueInformation = &info;
    manager->informationOfunlockItem = &MapScreens::text(info, "Message");

    // The order of these calls fixes the index that boost() and tap() take: index 0 is booster
    // number 1, index 3 is number 4.
    add<InstantCookBoost>("Instant", 1);
    add<SaveBurnBoost>("No Burn", 2);
    add<NoAngryCustomerBoost>("No Angry", 3);
    add<DoubleCoinsBoost>("Double Coins", 4);

    engine::GameObject& shopObject = m.ui->shopDialogue->createChild("Shop Component");
    shop = &shopObject.addComponent<Shop>();
    shop->ui = m.ui;
    // Six stock labels, although four boosters sit on the target screen; label 0 shows the instant
    // cook stock.
    for (int i = 0; i < 6; ++i)
      shop->boostersText.emplace_back(&MapScreens::text(shopObject, "Stock " + std::to_string(i)));
    // Page order matters: index 1 is the gems page, which the shop switches to when a purchase is
    // short of gems.
    shop->gemsAndCoins = {&shopObject.createChild("Boosters Page"), &shopObject.createChild("Gems Page")};
    // Settling comes last, since prices, labels and unlock states are checked right after build()
    // and depend on the references set above.
    m.settle();
  }

  template <class B>
  void add(const std::string& name, int number) {
    engine::GameObject& button = m.ui->targetScreen->createChild(name);
    // A booster that opens turns its red channel to 1.0, so the button has to start darker than
    // that for the unlock test to tell the two states apart.
    button.addComponent<engine::Image>().setColor({0.5f, 0.5f, 0.5f, 1.0f});
    button.createChild("On").setActive(false);
    engine::GameObject& stock = button.createChild("Stock");
    stock.setActive(false);
    B& boost = button.addComponent<B>();
    boost.boostsManager = manager;
    boost.boostNumber = number;
    boost.changeImage = "booster/" + name;
    boost.textForNumberOfBoosts = &MapScreens::text(stock, "Count");
    boost.textForStatemt = name + " for one level";
    boost.unlockReqString = name + " opens later";
    boost.Recomended = &button.createChild("Badge");
    // boost() reads this list, so a button that is not added here cannot be reached by the tests.
    manager->boosts.emplace_back(&boost);
  }

  Boosts& boost(int index) { return *manager->boosts[static_cast<std::size_t>(index)]; }
  void openTarget() {
    // subLevelNumber counts from 0 while the badge lists count jobs from 1, so these values mean
    // level 17, job 2, written "17-2". They are independent of the player level given to build().
    m.economy->levelNumber = 17;
    m.economy->subLevelNumber = 1;
    m.ui->showTargetScreen();
    m.t.advance(0.5);
  }
  // Calls the booster's handler directly, then lets half a second pass so that the checks see
  // dialogs and screens after their change.
  void tap(int index) {
    boost(index).clickOnBoost();
    m.t.advance(0.5);
  }
  void ok() {
    manager->clickOnOkButton();
    m.t.advance(0.5);
  }
  int stock(const std::string& key) { return m.prefInt(key); }

  // Owns the world, and with it the objects behind the three pointers below.
  MapScreens m;
  LevelAndUpgradeManager* hub = nullptr;
  BoostsManager* manager = nullptr;
  Shop* shop = nullptr;
};

TEST(BoostUnlocks, EachBoosterOpensFromItsOwnLevel) {
  struct Case {
    int level;
    bool instant, noBurn, noAngry, doubleCoins;
  };
  // The levels sit on both sides of each threshold: 8 and 9 for the first booster, then 10 and 11,
  // 13 and 14, 16 and 17 for the others.
  const Case cases[] = {{8, false, false, false, false}, {9, true, false, false, false},
                        {10, true, false, false, false}, {11, true, true, false, false},
                        {13, true, true, false, false},  {14, true, true, true, false},
                        {16, true, true, true, false},   {17, true, true, true, true}};
  for (const Case& c : cases) {
    // A plain TEST has no fixture to build on, so each case makes its own, which also gives each
    // level a fresh world. TestBody is pure virtual in testing::Test and needs a body before the
    // type can be created.
    struct Fixture : BoostsTest {
      void TestBody() override {}
    } f;
    f.build(c.level);
    const bool expected[] = {c.instant, c.noBurn, c.noAngry, c.doubleCoins};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(f.boost(i).unlocked, expected[i]) << "level " << c.level << " booster " << i;
      EXPECT_EQ(f.boost(i).gameObject().getComponent<engine::Image>()->color().r, expected[i] ? 1.0f : 0.5f);
    }
  }
}

TEST_F(BoostsTest, MapStartSetsPricesLabelsAndSwitchesOff) {
  // A switch left on before the map opens; the map start has to put it back to 0.
  m.setPref(GameConstants::instantCooking, 1);
  m.setPref(GameConstants::numberOfNoBurnBoosts, 2);
  build(17);
  EXPECT_EQ(boost(0).priceOfBoost, 25);
  EXPECT_EQ(boost(3).priceOfBoost, 40);
  EXPECT_EQ(m.prefInt(GameConstants::instantCooking), 0);
  EXPECT_EQ(boost(0).textForNumberOfBoosts->text(), "+");
  EXPECT_EQ(boost(1).textForNumberOfBoosts->text(), "2");
  manager->updateBoosts();
  EXPECT_EQ(boost(0).textForNumberOfBoosts->text(), "0") << "after a refresh an empty stock reads 0";
}

TEST_F(BoostsTest, FirstVisitGivesOneFreeUnitOnce) {
  m.economy->SET_GET_TOTAL_GEMS_OF_GAME(100);
  build(9);
  // The first-use mark is stored at the map start, before the player has taken the free unit. The
  // offer still stands for this visit, as the tap below shows.
  EXPECT_EQ(m.prefInt(GameConstants::instantCookBoostFirstUse), 1);
  openTarget();
  EXPECT_TRUE(m.tutorial->hand->activeSelf()) << "the hand points at the booster once it shows";

  tap(0);
  EXPECT_TRUE(MapScreens::shown(manager->getFreeButton));
  EXPECT_FALSE(m.ui->targetScreen->activeSelf());
  ok();
  ok();  // a second tap of the confirmation gives nothing more
  EXPECT_EQ(stock(GameConstants::numberOfInstantCookBoosts), 1);
  EXPECT_EQ(m.gems(), 100);
  EXPECT_EQ(m.prefInt(GameConstants::instantCooking), 1);
  EXPECT_TRUE(boost(0).isBuy);
  EXPECT_TRUE(m.ui->targetScreen->activeSelf()) << "the target screen comes back";
  EXPECT_EQ(boost(0).textForNumberOfBoosts->text(), "1");

  // Switched off and on again: the stock is there, no second free unit is offered.
  tap(0);
  // Switching off clears isBuy but leaves the unit in stock, so the label stays at 1.
  EXPECT_FALSE(boost(0).isBuy);
  EXPECT_EQ(boost(0).textForNumberOfBoosts->text(), "1");
  tap(0);
  EXPECT_TRUE(boost(0).isBuy);
  // With a unit in stock the tap switches the booster on directly, without a dialog.
  EXPECT_FALSE(manager->bootsDialogue->activeSelf());
  EXPECT_EQ(stock(GameConstants::numberOfInstantCookBoosts), 1);
}

TEST_F(BoostsTest, TheFreeUnitNotTakenIsGoneOnTheNextVisit) {
  // Stands for an earlier visit that stored the mark, so this map start makes no free offer.
  m.setPref(GameConstants::instantCookBoostFirstUse, 1);
  m.economy->SET_GET_TOTAL_GEMS_OF_GAME(30);
  build(9);
  openTarget();
  tap(0);
  EXPECT_FALSE(MapScreens::shown(manager->getFreeButton));
  EXPECT_EQ(manager->priceText->text(), "25");
  ok();
  // 30 gems less the price of 25 leave 5, and the unit bought goes into stock.
  EXPECT_EQ(m.gems(), 5);
  EXPECT_EQ(stock(GameConstants::numberOfInstantCookBoosts), 1);
}

TEST_F(BoostsTest, GemsShortTheDialogSaysHowManyAndOpensTheShop) {
  m.setPref(GameConstants::instantCookBoostFirstUse, 1);
  m.economy->SET_GET_TOTAL_GEMS_OF_GAME(10);
  build(9);
  openTarget();
  tap(0);
  // The label gives the shortfall, not the price: 25 less the 10 gems owned is 15.
  EXPECT_EQ(manager->textOfInformation->text(), "Need 15");
  EXPECT_TRUE(manager->buyGemsButton->activeSelf());
  EXPECT_FALSE(manager->buyBoostButton->activeSelf());
  ok();
  EXPECT_EQ(m.gems(), 10);
  EXPECT_EQ(stock(GameConstants::numberOfInstantCookBoosts), 0);
  EXPECT_TRUE(m.ui->shopDialogue->activeInHierarchy());
  EXPECT_FALSE(m.ui->targetScreen->activeSelf()) << "confirming short of gems does not reopen it";
}

TEST_F(BoostsTest, GemsSpentSinceTheDialogOpenedAreNeverDrivenBelowZero) {
  m.setPref(GameConstants::instantCookBoostFirstUse, 1);
  // Exactly the price of one unit, so the dialog opens ready to buy.
  m.economy->SET_GET_TOTAL_GEMS_OF_GAME(25);
  build(9);
  openTarget();
  tap(0);
  m.economy->SUBTRACT_TOTAL_GEMS_OF_GAME(20);  // spent elsewhere while the dialog was open
  // 5 of the 25 gems are left, so the confirmation has to compare the total again instead of
  // relying on what held when the dialog opened. It buys nothing and leads to the shop.
  ok();
  EXPECT_EQ(m.gems(), 5);
  EXPECT_EQ(stock(GameConstants::numberOfInstantCookBoosts), 0);
  EXPECT_TRUE(m.ui->shopDialogue->activeInHierarchy());
}

TEST_F(BoostsTest, CrossAlwaysReopensTheTargetScreenAndLockedBoostersExplain) {
  m.economy->SET_GET_TOTAL_GEMS_OF_GAME(10);
  build(9);
  openTarget();
  tap(3);  // locked at level 9
  EXPECT_EQ(manager->informationOfunlockItem->text(), "Double Coins opens later");
  manager->clickOnCrossButtn(manager->dialogueInformation.get());
  m.t.advance(0.5);
  EXPECT_TRUE(m.ui->targetScreen->activeSelf());

  m.setPref(GameConstants::instantCookBoostFirstUse, 1);
  // The map start has already run and made its free offer, so the stored mark alone would come too
  // late; the flag has to be cleared as well.
  boost(0).isFirstTry = false;
  tap(0);
  // Status 2 is the dialog short of gems: 10 owned against a price of 25.
  EXPECT_EQ(manager->okStatus, 2);
  manager->clickOnCrossButtonOfBoost();
  m.t.advance(0.5);
  EXPECT_TRUE(m.ui->targetScreen->activeSelf());
  EXPECT_FALSE(manager->bootsDialogue->parent()->activeSelf()) << "the Dialogues holder goes";
}

TEST_F(BoostsTest, TheBadgeShowsOnlyWhereTheJobIsListed) {
  build(17);
  // Entries have the form level-job. "17-2" matches the job opened below and "20-1" does not; the
  // other boosters get no entries here.
  boost(1).recomendedLevels = {"17-2", "20-1"};
  openTarget();  // level 17, job 2
  EXPECT_TRUE(boost(1).Recomended->activeSelf());
  for (int i : {0, 2, 3}) EXPECT_FALSE(boost(i).Recomended->activeSelf());
}

TEST_F(BoostsTest, AnUnknownBoosterNumberTakesTheGemsAndAddsNoStock) {
  m.setPref(GameConstants::instantCookBoostFirstUse, 1);
  m.economy->SET_GET_TOTAL_GEMS_OF_GAME(30);
  build(9);
  // Changed after build(), so the map start still handles the button as booster 1.
  boost(0).boostNumber = 7;
  openTarget();
  tap(0);
  ok();
  EXPECT_EQ(m.gems(), 5);
  EXPECT_EQ(stock(GameConstants::numberOfInstantCookBoosts), 0);
}

// The same shop component as in a kitchen, on the map.
TEST_F(BoostsTest, MapShopBuysAPackAtTheExactPriceAndRefreshesTheTargetScreen) {
  m.economy->SET_GET_TOTAL_GEMS_OF_GAME(25);
  build(17);
  openTarget();
  shop->buyInstantBoost(26);
  EXPECT_TRUE(shop->gemsAndCoins[1]->activeSelf()) << "short of gems: the gems page";
  EXPECT_EQ(m.gems(), 25);
  m.t.advance(0.5);
  // The argument is the price. 25 against 25 is enough, whereas 26 above was one gem too many; the
  // pack adds 3 units.
  shop->buyInstantBoost(25);
  EXPECT_EQ(m.gems(), 0);
  EXPECT_EQ(shop->boostersText[0]->text(), "3");
  EXPECT_EQ(boost(0).textForNumberOfBoosts->text(), "3");
  EXPECT_EQ(m.ui->textForGems->text(), "0");
}

TEST_F(BoostsTest, MapShopSellsOnePackPerPressAndNothingForAnEmptyPack) {
  m.economy->SET_GET_TOTAL_GEMS_OF_GAME(200);
  build(17);
  shop->buyExtrTime(20);
  shop->buyExtrTime(20);  // the same press twice
  EXPECT_EQ(m.gems(), 180);
  EXPECT_EQ(stock(GameConstants::numberOfExtraTimeBoosts), 3);
  // After half a second the next call counts as a new press and sells a second pack, which takes
  // the gems from 180 to 160.
  m.t.advance(0.5);
  shop->buyExtrTime(20);
  EXPECT_EQ(stock(GameConstants::numberOfExtraTimeBoosts), 6);
  // A label refresh would have turned the plus sign into 0, so the plus shows that none took
  // place.
  EXPECT_EQ(boost(0).textForNumberOfBoosts->text(), "+") << "kitchen boosters leave the target screen";

  m.economy->noBurntBoostPack = 0;
  shop->buyNoBurntBoost(30);
  // Still the total from before: an empty pack must not cost its 30 gems.
  EXPECT_EQ(m.gems(), 160);
  EXPECT_EQ(stock(GameConstants::numberOfNoBurnBoosts), 0);
}

}  // namespace
