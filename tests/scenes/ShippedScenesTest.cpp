// The scenes the game ships: the build list's order and every scene file, loaded with the game's
// components registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneLoader.h"

namespace {

using engine::SceneBuildList;
using engine::SceneLoadResult;
using engine::validateScene;

TEST(ShippedScenes, BuildListHasSplashMenuMapAndTheFourKitchens) {
  const auto list =
      SceneBuildList::read(std::filesystem::path(PANQUETTE_SOURCE_DIR) / "assets/scenes/build.json");
  EXPECT_EQ(list.nameAt(0), "Splash");
  EXPECT_EQ(list.nameAt(1), "Main Menu");
  EXPECT_NE(list.indexOf("Levels Upgrades 1.1"), -1);
  for (int restaurant = 1; restaurant <= 4; ++restaurant) {
    EXPECT_EQ(list.nameAt(restaurant + 2), "Kitchen " + std::to_string(restaurant));
  }
}

TEST(ShippedScenes, EverySceneFileValidates) {
  const std::filesystem::path folder = std::filesystem::path(PANQUETTE_SOURCE_DIR) / "assets" / "scenes";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".json" || entry.path().filename() == "build.json") continue;
    const SceneLoadResult result = validateScene(entry.path());
    EXPECT_TRUE(result.ok()) << result.message();
  }
}

}  // namespace
