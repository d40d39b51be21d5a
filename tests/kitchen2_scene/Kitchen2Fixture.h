#pragma once

// The shipped restaurant-2 kitchen, loaded as the game loads it (the run-long services first, the
// job selected on the economy, the restaurant's order pictures, then "Kitchen 2"), with the paths
// of its stations and a customer of the tests' own who waits for named dishes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/SpriteCatalog.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/Table.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"

namespace kitchen2 {

inline const std::string kShelf = "/Kitchen/Shelf/";
inline const std::string kTray = "/Kitchen/T2 Cucumber Tray";
inline const std::string kJuice = "/Kitchen/T2 Juice Corner";
inline const std::string kPress = "/Kitchen/T2 Cup Corner/T2 Cup Press";

inline std::string stove(const std::string& kind, int n) {
  return "/Kitchen/Stoves/T2 " + kind + " Stove " + std::to_string(n);
}
inline std::string plate(const std::string& kind, int n) {
  return "/Kitchen/Plates/T2 " + kind + " Plate Stand " + std::to_string(n) + "/T2 " + kind + " Plate " +
         std::to_string(n);
}
inline std::string glass(int n) {
  return kJuice + "/T2 Glass Holder " + std::to_string(n) + "/T2 Glass " + std::to_string(n);
}
inline std::string cupHolder(int n) { return "/Kitchen/T2 Cup Corner/T2 Cup Holder " + std::to_string(n); }

class Kitchen2 : public ::testing::Test {
 protected:
  void SetUp() override { AnalyticsManager::resetForTests(); }
  void TearDown() override { AnalyticsManager::resetForTests(); }

  // Starts the services, stores `prefs`, selects the job and opens the kitchen; false (with a
  // failure) when a step does not work.
  bool open(int level, int job, const std::vector<std::pair<std::string, int>>& prefs = {}) {
    t.world().setService<engine::SpriteCatalog>(std::make_unique<engine::SpriteCatalog>(t.assets()));
    const nlohmann::json services =
        kitchen4::readJson(kitchen4::scenesFolder() / "templates" / "Game Services.json");
    const auto loaded = t.loadSceneJson({{"objects", nlohmann::json::array({services})}}, "Services");
    if (!loaded.ok()) {
      ADD_FAILURE() << loaded.message();
      return false;
    }
    t.advanceFrames(1);
    economy = GameEconomy::instance.get();
    if (!economy || !ProductsGame::instance) {
      ADD_FAILURE() << "the services did not start";
      return false;
    }
    for (const auto& [key, value] : prefs) t.prefs().setInt(key, value);
    t.prefs().setInt(GameConstants::totalEnergy, 5);
    economy->initializeData(level, job);
    ProductsGame::instance->loadTableStuff(economy->gpNumber);
    if (!t.loadScene("Kitchen 2")) {
      ADD_FAILURE() << "the scene \"Kitchen 2\" did not load";
      return false;
    }
    table = t.component<Table>("/Kitchen/T2 Table");
    queue = t.component<CustomerManager>("/Kitchen/T2 Customer Queue");
    if (!table || !queue) {
      ADD_FAILURE() << "no level controller or customer queue";
      return false;
    }
    t.advanceFrames(1);
    return true;
  }

  // A waiting customer of the test's own, first in the queue, who ordered `dishes`.
  Customer& customerOrdering(std::vector<std::string> dishes) {
    auto& customer = t.world().createObject("Test Customer").addComponent<Customer>();
    customer.gameObject().setPosition({0, 800});
    customer.isWaiting = true;
    customer.orderID = std::move(dishes);
    queue->customerOnTableList.insert(queue->customerOnTableList.begin(), engine::Ref<Customer>(&customer));
    return customer;
  }

  template <class T>
  T& at(const std::string& path) {
    T* c = t.component<T>(path);
    if (!c) ADD_FAILURE() << "no " << path;
    return *c;
  }

  engine::testing::TestWorld t;
  GameEconomy* economy = nullptr;
  Table* table = nullptr;
  CustomerManager* queue = nullptr;
};

}  // namespace kitchen2
