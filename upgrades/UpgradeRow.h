#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "upgrades/EconomyValue.h"

class ProductsGame;

enum class UpgradeFamily { Maker, ServingPrice, Stove, Plates, Dish };

// How a button chooses the order picture it writes into ProductsGame.
enum class OrderPictureRule {
  None,
  ByStep,       // upgradeOrderImages[unlockedNumber - 1]
  ByMainCount,  // set 1 or 2 when the count under pictureKey is 1 or 2, else set 0; entry unlockedNumber - 1
  ByOtherCount  // upgradeOrderImages[count under pictureKey]
};

// The scene names of the fields a button adds to UpgradeItems, in declaration order; a null name
// is a field the button does not have. Scenes already saved use these names.
struct UpgradeFields {
  struct OrderSet {
    const char* name = nullptr;
    std::size_t set = 0;  // which of the three order picture sets the field fills
  };
  const char* partner = nullptr;        // maker: the serving-price button it hands its picture to
  const char* machine = nullptr;        // maker: the current machine picture
  const char* machineImages = nullptr;  // maker: the machine picture per level
  std::array<OrderSet, 3> orderImages{};
};

// One upgrade button's balance: what it stores, changes and costs, and how scenes name it.
struct UpgradeRow {
  std::string_view className{};
  // Registers the button class under className (ComponentRegistry::add of the class).
  bool (*registerClass)(const char* name, int executionOrder) = nullptr;
  int tableNumber = 0;  // 0..3 for restaurants 1..4
  UpgradeFamily family = UpgradeFamily::Dish;
  // The purchase count key; for a serving price, its machine's key ("COINS_UPGRADED_" goes first).
  const std::string* key = nullptr;
  EconomyValue value = EconomyValue::None;    // changed by `step` per purchase
  EconomyValue burning = EconomyValue::None;  // stoves: raised by |step| + 2 per purchase
  int step = 0;
  int unlockAt = 0;     // locked while "LevelNumber" is below it
  int unlockShown = 0;  // the level the unlock notice names
  std::array<int, 2> coins{};
  std::array<int, 2> gems{};
  std::array<int, 2> badge{};  // {0, 0}: the restaurant's default
  int guidedLevel = -1;        // the guided first purchase, at this exact level only
  int guidedDeduction = 0;
  std::string ProductsGame::*orderPicture = nullptr;
  OrderPictureRule pictureRule = OrderPictureRule::None;
  const std::string* pictureKey = nullptr;
  bool singleStep = false;  // one purchase that stores 2
  bool logsKey = false;     // the purchase writes "My Log: " + key first
  UpgradeFields fields{};

  std::string storedKey() const;
  // Makers, stoves and plates count units; the others show 1 to 1.
  bool countsQuantity() const {
    return family == UpgradeFamily::Maker || family == UpgradeFamily::Stove ||
           family == UpgradeFamily::Plates;
  }
  bool hasAdvantage() const { return family != UpgradeFamily::Plates; }
};
