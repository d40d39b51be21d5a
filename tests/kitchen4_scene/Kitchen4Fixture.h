#pragma once

// The shipped restaurant-4 kitchen, loaded as the game loads it: the run-long services of
// assets/scenes/templates/Game Services.json first (economy, dish catalogue, sound, achievements),
// the job selected on the economy as the level map selects it, the restaurant's order pictures
// loaded, then the scene "Kitchen 4" through the scene manager.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <utility>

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

namespace kitchen4 {

inline std::filesystem::path scenesFolder() {
  return std::filesystem::path(PANQUETTE_SOURCE_DIR) / "assets" / "scenes";
}

inline nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

inline const nlohmann::json& kitchenFile() {
  static const nlohmann::json scene = readJson(scenesFolder() / "Kitchen 4.json");
  return scene;
}

// Every object of a scene file with its path, parents before children.
inline void forEachObject(const nlohmann::json& objects, const std::string& parent,
                          const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
  for (const auto& o : objects) {
    const std::string path = parent + "/" + o.value("name", std::string());
    visit(o, path);
    if (auto it = o.find("children"); it != o.end()) forEachObject(*it, path, visit);
  }
}

// The checkout's assets seen through a folder of links, less the named scene: for the paths a
// player takes when a scene cannot be loaded.
class AssetsWithoutScene {
 public:
  explicit AssetsWithoutScene(const std::string& scene)
      : root_(std::filesystem::temp_directory_path() /
              ("panquette-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++))) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(PANQUETTE_SOURCE_DIR) / "assets";
    fs::create_directories(root_ / "scenes");
    for (const auto& entry : fs::directory_iterator(source)) {
      if (entry.path().filename() != "scenes")
        fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(source / "scenes")) {
      if (entry.path().filename() == scene + ".json") continue;
      if (entry.is_directory()) {
        fs::create_directory_symlink(entry.path(), root_ / "scenes" / entry.path().filename());
      } else {
        fs::create_symlink(entry.path(), root_ / "scenes" / entry.path().filename());
      }
    }
  }
  ~AssetsWithoutScene() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  AssetsWithoutScene(const AssetsWithoutScene&) = delete;
  AssetsWithoutScene& operator=(const AssetsWithoutScene&) = delete;

  const std::filesystem::path& path() const { return root_; }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path root_;
};

class Kitchen4 : public ::testing::Test {
 protected:
  Kitchen4() = default;
  explicit Kitchen4(engine::testing::TestWorld::Options options) : t(std::move(options)) {}

  void SetUp() override { AnalyticsManager::resetForTests(); }
  void TearDown() override { AnalyticsManager::resetForTests(); }

  // Starts the services, selects the job and opens the kitchen; false (with a failure) when any
  // step does not work.
  bool open(int level, int job) {
    t.world().setService<engine::SpriteCatalog>(std::make_unique<engine::SpriteCatalog>(t.assets()));
    const nlohmann::json services = readJson(scenesFolder() / "templates" / "Game Services.json");
    if (services.is_discarded()) {
      ADD_FAILURE() << "templates/Game Services.json is missing or not JSON";
      return false;
    }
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
    t.prefs().setInt(GameConstants::totalEnergy, 5);
    economy->initializeData(level, job);
    ProductsGame::instance->loadTableStuff(economy->gpNumber);
    if (!t.loadScene(sceneName)) {
      ADD_FAILURE() << "the scene \"" << sceneName << "\" did not load";
      return false;
    }
    table = t.component<Table>("/Kitchen/" + prefix + "Table");
    queue = t.component<CustomerManager>("/Kitchen/" + prefix + "Customer Queue");
    if (!table || !queue) {
      ADD_FAILURE() << "no level controller or customer queue";
      return false;
    }
    return true;
  }

  // A customer who shows his order, or null.
  Customer* waitingCustomer() const {
    for (const auto& c : queue->customerOnTableList) {
      if (c && c->isWaiting) return c.get();
    }
    return nullptr;
  }

  // The kitchen opened and the prefix of its objects' names (another kitchen's tests set them).
  std::string sceneName = "Kitchen 4";
  std::string prefix = "T4 ";

  engine::testing::TestWorld t;
  GameEconomy* economy = nullptr;
  Table* table = nullptr;
  CustomerManager* queue = nullptr;
};

// The kitchen in a build whose level map cannot be loaded.
inline engine::testing::TestWorld::Options withoutLevelMap() {
  static const AssetsWithoutScene assets("Levels Upgrades 1.1");
  engine::testing::TestWorld::Options options;
  options.assets = assets.path();
  return options;
}

class Kitchen4WithoutMap : public Kitchen4 {
 protected:
  Kitchen4WithoutMap() : Kitchen4(withoutLevelMap()) {}
};

}  // namespace kitchen4
