/*
 * Turns a catalogue row and a stored purchase count into the behaviour of one upgrade button. A
 * refresh compares the player level with the row, reads the count and sets the offer fields before
 * the base draws them. Buying writes the new count and economy values and ends in the same
 * refresh, so the progress lives in the economy and the button's fields are rebuilt from it. Count
 * 0 offers step 1, count 1 offers step 2 or, on a single-step row, means finished, and count 2
 * means finished.
 */
#include "upgrades/CatalogueUpgrade.h"

#include <cstdlib>

#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/base/Log.h"
#include "engine/core/Field.h"
#include "engine/ui/Button.h"
#include "upgrades/UpgradeCatalogue.h"
#include "upgrades/table1/Table1_Upgrades.h"
#include "upgrades/table2/Table2_Upgrades.h"
#include "upgrades/table3/Table3_Upgrades.h"
#include "upgrades/table4/Table4_Upgrades.h"

namespace {

// Without an economy this gives 0, the same as an item not yet bought, so a purchase must test for
// the economy itself.
int countOf(const std::string& key) {
  GameEconomy* economy = GameEconomy::instance.get();
  return economy ? economy->getPreffrenceValue(key) : 0;
}

}  // namespace

template <class B>
CatalogueUpgrade<B>::CatalogueUpgrade(std::string_view className) : row_(&UpgradeCatalogue::row(className)) {
  this->tableNumber = row_->tableNumber;
}

template <class B>
int CatalogueUpgrade<B>::storedCount() const {
  return countOf(row_->storedKey());
}

template <class B>
void CatalogueUpgrade<B>::visitFields(engine::FieldVisitor& v) {
  UpgradeItems::visitFields(v);
  const UpgradeFields& f = row_->fields;
  if (f.partner) v(f.partner, partner);
  if (f.machine) v(f.machine, currentMachine);
  if (f.machineImages) v(f.machineImages, machineImages);
  for (const auto& order : f.orderImages) {
    if (order.name && order.set < orderImages.size()) v(order.name, orderImages[order.set]);
  }
}

template <class B>
void CatalogueUpgrade<B>::start() {
  if (auto* click = this->template getComponent<engine::Button>()) {
    click->onClick().addListener([this] { this->clickOnUpgrade(); });
  }
  updateStatusOfUpgrade();
}

// Two zeros mean the row has no badge levels and B supplies them; one non-zero entry takes both
// from the row.
template <class B>
void CatalogueUpgrade<B>::levelNumberForRecommendation() {
  if (row_->badge[0] == 0 && row_->badge[1] == 0) {
    B::levelNumberForRecommendation();
  } else {
    this->levelNumbersForUpgrade = {row_->badge[0], row_->badge[1]};
  }
}

// The index is 0 or 1, chosen from the stored count. Index 1 gives unlockedNumber 2 and, on a row
// that counts quantity, 2 to 3.
template <class B>
void CatalogueUpgrade<B>::offerStep(int index, int level) {
  const UpgradeRow& r = *row_;
  this->unlockedNumber = index + 1;
  this->priceOfUpgrade = r.coins[static_cast<std::size_t>(index)];
  this->requiredGems = r.gems[static_cast<std::size_t>(index)];
  // Only the first step can be guided, and a negative guidedLevel turns this off. With 500 coins
  // and a deduction of 50 the price becomes 450 and the gems 450 / 15 = 30; a remainder is
  // dropped.
  if (index == 0 && r.guidedLevel >= 0 && level == r.guidedLevel) {
    GameEconomy* economy = GameEconomy::instance.get();
    const int guided = (economy ? economy->SET_GET_TOTAL_COINS_OF_GAME() : 0) - r.guidedDeduction;
    this->showBadge(true);
    // A balance at or below the deduction would make the step free or pay the player: it then
    // costs its catalogue price.
    if (guided >= 1) {
      this->priceOfUpgrade = guided;
      this->requiredGems = guided / 15;
    }
  }
  if (r.countsQuantity()) {
    this->quantityFrom = index + 1;
    this->quantityTo = index + 2;
  } else {
    this->quantityFrom = 1;
    this->quantityTo = 1;
  }
  if (r.hasAdvantage()) {
    // The step is signed: a value of 20 with step -3 shows 20 to 17 and an effectFactor of 3.
    GameEconomy* economy = GameEconomy::instance.get();
    const int now = economy ? readEconomyValue(*economy, r.value) : 0;
    this->advantageFrom = now;
    this->advantageTo = now + r.step;
    this->effectFactor = std::abs(r.step);
  }
}

// With handOver the partner overwrites its pictures and refreshes itself before this button's
// refresh goes on. The partner must not be a maker that points back here, or the two refreshes
// would call each other.
template <class B>
void CatalogueUpgrade<B>::showMachine(int index, bool handOver) {
  if (row_->family != UpgradeFamily::Maker) return;
  const std::string* picture =
      this->pictureAt(machineImages, index, "machine pictures", this->gameObject().name());
  if (!picture) return;
  currentMachine = *picture;
  if (!handOver) return;
  if (UpgradeItems* other = partner.get()) {
    other->changeUpgradeImages(*picture);
  } else {
    engine::logError("upgrade button ", this->gameObject().name(), " has no partner for its machine picture");
  }
}

template <class B>
void CatalogueUpgrade<B>::updateStatusOfUpgrade() {
  const UpgradeRow& r = *row_;
  if (!r.key) return;
  const int level = this->playerLevel();
  if (level < r.unlockAt) {
    this->unlockLevelNumber = r.unlockShown;
    this->lockUpgradeHandling();
    return;
  }
  // Set before the branches below, because changeStatusOfUpgradeItem returns at once while this is
  // false.
  this->isUnlocked = true;
  const int count = storedCount();
  if (count == 0) {
    // The offer comes before the redraw, which reads the unlockedNumber and price set here.
    offerStep(0, level);
    showMachine(0, false);
    changeStatusOfUpgradeItem(0);
  } else if (r.singleStep && (count == 1 || count == 2)) {
    this->unlockedNumber = 3;
    showMachine(2, true);
    changeStatusOfUpgradeItem(1);
  } else if (count == 1) {
    offerStep(1, level);
    showMachine(1, true);
    changeStatusOfUpgradeItem(0);
  } else if (count == 2) {
    this->unlockedNumber = 3;
    showMachine(2, true);
    changeStatusOfUpgradeItem(1);
  } else {
    engine::logError("upgrade button ", this->gameObject().name(), ": stored count ", count, " under ",
                     r.storedKey(), " is not 0, 1 or 2; the button keeps its look");
  }
}

template <class B>
void CatalogueUpgrade<B>::writeOrderPicture() {
  const UpgradeRow& r = *row_;
  if (r.pictureRule == OrderPictureRule::None || !r.orderPicture) return;
  ProductsGame* products = ProductsGame::instance.get();
  if (!products) return;
  const std::string& owner = this->gameObject().name();
  const std::vector<std::string>* set = &orderImages[0];
  int index = this->unlockedNumber - 1;
  // With unlockedNumber 2 the index is 1. A main count of 2 then takes entry 1 of orderImages[2],
  // while a count other than 1 or 2 stays with set 0.
  if (r.pictureRule == OrderPictureRule::ByMainCount && r.pictureKey) {
    const int main = countOf(*r.pictureKey);
    if (main == 1 || main == 2) set = &orderImages[static_cast<std::size_t>(main)];
  } else if (r.pictureRule == OrderPictureRule::ByOtherCount && r.pictureKey) {
    // The other item's count is itself the index into set 0: count 2 takes the third picture,
    // whatever this button's own step.
    index = countOf(*r.pictureKey);
  }
  if (const std::string* picture = this->pictureAt(*set, index, "order pictures", owner)) {
    products->*(r.orderPicture) = *picture;
  }
}

template <class B>
void CatalogueUpgrade<B>::changeStatusOfUpgradeItem(int status) {
  if (!this->isUnlocked) return;
  writeOrderPicture();
  UpgradeItems::changeStatusOfUpgradeItem(status);
}

template <class B>
bool CatalogueUpgrade<B>::upgradeClickedItem() {
  const UpgradeRow& r = *row_;
  GameEconomy* economy = GameEconomy::instance.get();
  if (!r.key || !economy) {
    engine::logError("upgrade button ", this->gameObject().name(), ": nothing bought, no economy");
    return false;
  }
  const std::string key = r.storedKey();
  const int count = storedCount();
  const int lastCount = r.singleStep ? 0 : 1;
  // Checked here too, so a double tap or a stale dialog can never buy past the last step.
  if (this->playerLevel() < r.unlockAt || count < 0 || count > lastCount) {
    engine::logError("upgrade button ", this->gameObject().name(), ": nothing to buy (count ", count,
                     " under ", key, ")");
    return false;
  }
  if (r.logsKey) engine::logDebug("My Log: ", key);
  this->recommendItem(false);
  // A single-step row goes straight from 0 to 2, a two-step row by way of 1.
  const int stored = r.singleStep ? 2 : count + 1;
  const auto apply = [&] {
    if (r.value != EconomyValue::None)
      writeEconomyValue(*economy, r.value, readEconomyValue(*economy, r.value) + r.step);
    if (r.burning != EconomyValue::None) {
      // The 2 comes on top of the step's size: a step of -3 raises this value by 5.
      writeEconomyValue(*economy, r.burning, readEconomyValue(*economy, r.burning) + std::abs(r.step) + 2);
    }
  };
  if (r.family == UpgradeFamily::ServingPrice) {
    apply();
    economy->setPreffrenceValue(key, stored);
  } else {
    economy->setPreffrenceValue(key, stored);
    apply();
  }
  // Runs after both writes, so the next offer starts from the new value: 20 with step 5 is then
  // shown as 25 to 30.
  updateStatusOfUpgrade();
  return true;
}

// The member definitions are in this source file, so a button on another restaurant base needs its
// own line here to link.
template class CatalogueUpgrade<Table1_Upgrades>;
template class CatalogueUpgrade<Table2_Upgrades>;
template class CatalogueUpgrade<Table3_Upgrades>;
template class CatalogueUpgrade<Table4_Upgrades>;
