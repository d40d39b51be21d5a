#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "engine/testing/TestWorld.h"

namespace datatest {

using nlohmann::json;

// A job record of the level table with sensible values; tests change what they look at.
inline json job(int key = 0, int gp = 1) {
  return json{{"Time", 0},
              {"Dishes", 0},
              {"Thumbs Up", 0},
              {"Coins", 30},
              {"Key", key},
              {"Customer Time", 40},
              {"Side Target Number", 0},
              {"GP_NO", gp},
              {"Unlock Items", json::array()},
              {"Customers", json::array({json{{"Order 1", "T2_A1"}}})}};
}

// A level list of `levels` levels with three plain jobs each; root[0][0] is an empty list.
inline json table(int levels = 43) {
  json list = json::array({json::array()});
  for (int level = 1; level <= levels; ++level) {
    list.push_back(json::array({json::array({job(1)}), json::array({job()}), json::array({job()})}));
  }
  return json::array({list});
}

inline json& jobOf(json& t, int level, int jobNumber) { return t[0][level][jobNumber - 1][0]; }

// A test world whose assets folder holds `gameData` as data/GameData.json (nothing when null; the
// raw text when a string).
class WorldWithTable {
 public:
  explicit WorldWithTable(const json& gameData) {
    if (gameData.is_string()) {
      assets_.write("data/GameData.json", gameData.get<std::string>());
    } else if (!gameData.is_null()) {
      assets_.write("data/GameData.json", gameData.dump());
    }
    assets_.write("scenes/.keep", "");
    engine::testing::TestWorld::Options options;
    options.assets = assets_.path();
    world_ = std::make_unique<engine::testing::TestWorld>(options);
  }
  engine::testing::TestWorld& operator*() { return *world_; }
  engine::testing::TestWorld* operator->() { return world_.get(); }

 private:
  engine::test::TempDir assets_;
  std::unique_ptr<engine::testing::TestWorld> world_;
};

}  // namespace datatest
