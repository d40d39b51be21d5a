#pragma once

// A restaurant's small kitchen built as scene data, for the suites that play one restaurant's
// stations: the level controller records the side-target events and does not run the level flow,
// the tutorial records the ids it is sent, and tests pick the level and run the upgrade pass
// themselves. A suite gives its controller and tutorial kinds and its scene, and finds its stations
// once the kitchen is open.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data/GameEconomy.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/InputSystem.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"

namespace testsupport {

using Prefs = std::vector<std::pair<std::string, int>>;

// The restaurant's controller without its level flow; side-target events are recorded.
template <class TableT>
class SideTargetTable : public TableT {
 public:
  void start() override {}
  void setSideTargetStatus(int number) override { sideTargets.push_back(number); }
  std::vector<int> sideTargets;
};

// The restaurant's tutorial, recording every id it is sent before its step machine runs.
template <class TutorialT>
class IdRecordingTutorial : public TutorialT {
 public:
  void sendIDForTutorial(const std::string& id) override {
    ids.push_back(id);
    TutorialT::sendIDForTutorial(id);
  }
  std::vector<std::string> ids;
};

template <class TableT, class TutorialT>
struct RestaurantKitchen : ::testing::Test {
  engine::testing::TestWorld t;
  TableT* table = nullptr;
  GameEconomy* economy = nullptr;
  TutorialT* tutorial = nullptr;

  // Stores `prefs`, loads `scene` and lets its first frame run (machines start there), then sets
  // `level` on the economy and the controller and runs the upgrade pass.
  void openKitchen(const nlohmann::json& scene, int level, const Prefs& prefs) {
    for (const auto& [key, value] : prefs) t.prefs().setInt(key, value);
    ASSERT_TRUE(t.loadSceneJson(scene)) << "the fixture kitchen should load";
    t.advanceFrames(1);
    economy = GameEconomy::instance.get();
    ASSERT_NE(economy, nullptr);
    economy->levelNumber = level;
    table = t.component<TableT>("/Kitchen/Table");
    table->levelNumber = level;
    table->UpgradeAllItems();
    tutorial = t.component<TutorialT>("/Tutorial");
  }

  void tapObject(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    t.input().tapObject(*object);
    t.advanceFrames(1);
  }

  // A waiting customer who ordered the given dishes.
  Customer& customerOrdering(std::vector<std::string> dishes) {
    auto& customer = t.world().createObject("Customer").addComponent<Customer>();
    customer.gameObject().setPosition({0, 800});
    customer.isWaiting = true;
    customer.orderID = std::move(dishes);
    t.component<CustomerManager>("/Kitchen/Customers")->customerOnTableList.emplace_back(&customer);
    return customer;
  }
};

}  // namespace testsupport
