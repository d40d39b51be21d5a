/*
 * Takes the upgrade dialogue from the tap on an item to a purchase, a refusal or the gem route.
 * Tests write coins and gems to the preferences before opening, because the coins held at that
 * moment decide the price colour and where the buy button leads. Enough coins buy at once; too few
 * lead to a second dialogue that asks for gems, and from there to the shop when gems are short
 * too.
 */
#include <gtest/gtest.h>

#include "tests/meta_screens/MapScreensFixture.h"

namespace {

using mapscreens::CountingUpgrade;
using mapscreens::MapScreens;

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

class UpgradeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { m.settle(); }
  void wallet(int coins, int gems) {
    m.setPref(GameConstants::totalCoins, coins);
    m.setPref(GameConstants::totalGems, gems);
  }
  void open(CountingUpgrade& item) {
    m.ui->clickOnItemForUpgrade(item.gameObject());
    m.t.advance(0.5);
  }
  engine::Color priceColour() const { return m.ui->textOfInformation[0]->color(); }
  bool holderShown() const { return m.ui->upgradeItemDialogue->parent()->activeSelf(); }
  MapScreens m;
};

TEST_F(UpgradeDialogTest, PriceColourAndRouteFollowTheCoinsAtOpening) {
  struct Case {
    int coins;
    bool enough;
  };
  // The price is 300, so 300 is the edge: equal coins are enough (status 1, black price), while
  // 299 gives status 2, a red price and the extra information part.
  for (const Case c : {Case{300, true}, Case{301, true}, Case{299, false}, Case{0, false}}) {
    wallet(c.coins, 0);
    CountingUpgrade& item = m.upgradeButton(300, 20);
    open(item);
    EXPECT_EQ(m.ui->okStatus, c.enough ? 1 : 2) << c.coins;
    EXPECT_EQ(priceColour(), c.enough ? kBlack : kRed) << c.coins;
    EXPECT_EQ(MapScreens::shown(m.ui->dialogueInformationPart), !c.enough) << c.coins;
    if (!c.enough) {
      EXPECT_EQ(m.ui->textOfInformation[4]->text(), "/" + std::to_string(c.coins));
      EXPECT_EQ(m.ui->textOfInformation[6]->text(), "20");
    }
    m.ui->clickOnCrossButtonOfUpgradeDialogue();
    m.t.advance(0.5);
    EXPECT_FALSE(holderShown());
  }
}

TEST_F(UpgradeDialogTest, CoinsEqualToThePriceBuyOnceWhateverTheTaps) {
  wallet(300, 5);
  CountingUpgrade& item = m.upgradeButton(300, 20);
  open(item);
  // Two taps with no time between them, then one after the dialogue has closed: only one may pay,
  // leaving 300 - 300 = 0 coins and the 5 gems untouched.
  m.ui->clickOnBuyUpgradeButton();
  m.ui->clickOnBuyUpgradeButton();
  m.t.advance(0.5);
  m.ui->clickOnBuyUpgradeButton();
  EXPECT_EQ(item.bought, 1);
  EXPECT_EQ(m.coins(), 0);
  EXPECT_EQ(m.gems(), 5);
  EXPECT_EQ(m.ui->textForCoins->text(), "0");
  EXPECT_FALSE(holderShown());
}

TEST_F(UpgradeDialogTest, ShortCoinsLeadToTheGemConfirmationAndBuyNothing) {
  wallet(299, 50);
  CountingUpgrade& item = m.upgradeButton(300, 20);
  open(item);
  m.ui->clickOnBuyUpgradeButton();
  m.t.advance(0.5);
  EXPECT_EQ(item.bought, 0);
  EXPECT_EQ(m.coins(), 299);
  EXPECT_TRUE(MapScreens::shown(m.ui->outOfCurrencyDialogue));
  EXPECT_FALSE(MapScreens::shown(m.ui->upgradeItemDialogue));
}

TEST_F(UpgradeDialogTest, GemRouteTakesTheCoinsHeldAtOpeningAndTheGemPrice) {
  struct Case {
    int coins, gems;
    bool bought;
    int coinsAfter, gemsAfter;
  };
  // The gem price stays 20 however many coins are handed over: 299 coins and 20 gems both end at
  // 0, and 30 gems without coins leave 30 - 20 = 10.
  const Case cases[] = {
      {299, 20, true, 0, 0},      // gems equal to the price
      {0, 30, true, 0, 10},       // no coins: only the gems
      {120, 19, false, 120, 19},  // gems short: the shop opens, nothing paid
  };
  for (const Case& c : cases) {
    wallet(c.coins, c.gems);
    // Hidden by hand so that the shop check below speaks for this case and not for an earlier
    // state.
    m.ui->shopDialogue->parent()->setActive(false);
    m.ui->shopDialogue->setActive(false);
    CountingUpgrade& item = m.upgradeButton(300, 20);
    open(item);
    m.ui->clickOnBuyUpgradeButton();
    m.t.advance(0.5);
    m.ui->clickOnBuyUpgradeFromOutOfCurrencyButton();
    m.ui->clickOnBuyUpgradeFromOutOfCurrencyButton();
    m.t.advance(0.5);
    EXPECT_EQ(item.bought, c.bought ? 1 : 0) << c.coins << "/" << c.gems;
    EXPECT_EQ(m.coins(), c.coinsAfter) << c.coins << "/" << c.gems;
    EXPECT_EQ(m.gems(), c.gemsAfter) << c.coins << "/" << c.gems;
    EXPECT_EQ(MapScreens::shown(m.ui->shopDialogue), !c.bought);
    EXPECT_FALSE(MapScreens::shown(m.ui->outOfCurrencyDialogue));
  }
}

TEST_F(UpgradeDialogTest, CoinsSpentElsewhereMeanwhileAreNeverTakenBelowZero) {
  wallet(200, 40);
  CountingUpgrade& item = m.upgradeButton(300, 20);
  open(item);
  m.ui->clickOnBuyUpgradeButton();
  m.t.advance(0.5);
  // The dialogue opened with 200 coins, but 50 are left at confirmation. Taking 200 would give
  // -150; the balance stops at 0 instead, and the gem price is still 20, so 40 gems become 20.
  m.setPref(GameConstants::totalCoins, 50);
  m.ui->clickOnBuyUpgradeFromOutOfCurrencyButton();
  EXPECT_EQ(item.bought, 1);
  EXPECT_EQ(m.coins(), 0);
  EXPECT_EQ(m.gems(), 20);
}

TEST_F(UpgradeDialogTest, ALockedUpgradeOnlyNamesItsLevel) {
  wallet(1000, 100);
  CountingUpgrade& item = m.upgradeButton(300, 20, /*unlocked=*/false);
  open(item);
  EXPECT_EQ(m.ui->infoDialogueText->text(), "Unlocks at Level 7");
  EXPECT_TRUE(MapScreens::shown(m.ui->infoDialogue));
  EXPECT_FALSE(MapScreens::shown(m.ui->upgradeItemDialogue));
  // The wallet covers both prices, so it is the lock that stops this tap, sent although the
  // dialogue is hidden.
  m.ui->clickOnBuyUpgradeButton();
  EXPECT_EQ(item.bought, 0);
  EXPECT_EQ(m.coins(), 1000);
}

TEST_F(UpgradeDialogTest, ButtonWithoutPicturesShowsOnlyTitleAndPrice) {
  wallet(1000, 0);
  CountingUpgrade& plain = m.upgradeButton(300, 20);
  open(plain);
  EXPECT_EQ(m.ui->nameOfUpgrade->text(), "Egg Stove");
  EXPECT_FALSE(MapScreens::shown(m.ui->quatityInformationPart));
  EXPECT_FALSE(MapScreens::shown(m.ui->advantageInformationPart));
}

}  // namespace
