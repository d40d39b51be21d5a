// The scenes the game ships: the build list's order and every scene file, loaded with the game's
// components registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/testing/TempDir.h"
#include "tests/support/ShellCommand.h"

namespace {

using engine::SceneBuildList;
using engine::SceneLoadResult;
using engine::validateScene;
using test_support::runCommand;

const std::filesystem::path kSource = PANQUETTE_SOURCE_DIR;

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

// The scenes and templates are written by tools; the committed JSON must be what they write now.
TEST(ShippedScenes, GeneratedScenesAreWhatTheirToolsWrite) {
  if (runCommand("python3 -c pass").exitCode != 0) GTEST_SKIP() << "no python3 to run the scene tools";
  // The splash and main menu's tool is checked beside the menu's tests, the kitchens' beside theirs.
  for (const char* tool : {"make_map_scene.py", "make_map_dialogs.py", "make_support_mail_scene.py"}) {
    SCOPED_TRACE(tool);
    const auto check =
        runCommand("python3 " + test_support::shellQuoted(kSource / "tools" / tool) + " --check");
    EXPECT_EQ(check.exitCode, 0) << "regenerate with tools/" << tool << " and commit:\n" << check.output;
  }
}

// The check itself, on a copy of a tool: a changed or missing file fails and is named, the check
// writes nothing, and an argument the tool does not know is refused.
TEST(ShippedScenes, TheToolsCheckNamesAStaleSceneAndWritesNothing) {
  if (runCommand("python3 -c pass").exitCode != 0) GTEST_SKIP() << "no python3 to run the scene tools";
  engine::test::TempDir copy;
  std::filesystem::create_directories(copy.path() / "tools");
  for (const char* file : {"make_support_mail_scene.py", "make_map_scene.py", "generated_files.py"}) {
    std::filesystem::copy_file(kSource / "tools" / file, copy.path() / "tools" / file);
  }
  const std::string check = "python3 " +
                            test_support::shellQuoted(copy.path() / "tools" / "make_support_mail_scene.py") +
                            " --check";
  const auto scene = copy.path() / "assets" / "scenes" / "Support.json";
  // The support screen carries the run-long services of "Boot", read from its scene.
  std::filesystem::create_directories(scene.parent_path());
  std::filesystem::copy_file(kSource / "assets" / "scenes" / "Boot.json", scene.parent_path() / "Boot.json");

  const auto missing = runCommand(check);
  EXPECT_EQ(missing.exitCode, 1) << missing.output;
  EXPECT_NE(missing.output.find("differs from the tool's output: assets/scenes/Support.json"),
            std::string::npos)
      << missing.output;
  EXPECT_FALSE(std::filesystem::exists(scene));

  std::ifstream shipped(kSource / "assets" / "scenes" / "Support.json", std::ios::binary);
  std::ostringstream text;
  text << shipped.rdbuf();
  copy.write("assets/scenes/Support.json", text.str());
  EXPECT_EQ(runCommand(check).exitCode, 0);
  // One character off, at the end, where a careless comparison would not look.
  copy.write("assets/scenes/Support.json", text.str().substr(0, text.str().size() - 1));
  const auto stale = runCommand(check);
  EXPECT_EQ(stale.exitCode, 1) << stale.output;
  EXPECT_NE(stale.output.find("assets/scenes/Support.json"), std::string::npos) << stale.output;
  EXPECT_EQ(std::filesystem::file_size(scene), text.str().size() - 1);

  const auto unknown =
      runCommand("python3 " +
                 test_support::shellQuoted(copy.path() / "tools" / "make_support_mail_scene.py") + " --chek");
  EXPECT_EQ(unknown.exitCode, 2) << unknown.output;
}

}  // namespace
