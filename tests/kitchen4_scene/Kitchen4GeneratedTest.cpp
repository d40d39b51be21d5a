// The restaurant-4 kitchen as its scene tool makes it: the committed files are the tool's output and
// the parts the four kitchens share name no restaurant. (tests/scenes checks every kitchen's
// shipped object paths, this kitchen's Kitchen4ObjectPaths.txt among them.)

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "tests/kitchen4_scene/Kitchen4Fixture.h"
#include "tests/support/ShellCommand.h"

namespace kitchen4 {
namespace {

const std::filesystem::path kSource = PANQUETTE_SOURCE_DIR;

using test_support::CommandResult;

TEST(Kitchen4Generated, CommittedScenesAndTemplatesAreWhatTheToolWrites) {
  if (test_support::runCommand("python3 -c pass").exitCode != 0)
    GTEST_SKIP() << "no python3 to run the scene tool";
  const CommandResult check = test_support::runCommand(
      "python3 " + test_support::shellQuoted(kSource / "tools" / "make_kitchen_scene.py") + " --check");
  EXPECT_EQ(check.exitCode, 0) << "regenerate with tools/make_kitchen_scene.py and commit:\n" << check.output;
}

// A shared part that named a restaurant's objects, art or classes would tie every kitchen to it.
TEST(Kitchen4Generated, TheSharedKitchenPartsNameNoRestaurant) {
  // "T4 Table", "table4/dustbin", "Table4_Egg", "Tabl4_CoffeeHolder".
  const std::regex restaurantWord(R"(\bT[1-4] |\b[Tt]able?[1-4])");
  int parts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(scenesFolder() / "templates")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("Kitchen ", 0) != 0) continue;
    ++parts;
    const nlohmann::json part = readJson(entry.path());
    ASSERT_FALSE(part.is_discarded()) << name;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& value) {
      if (value.is_string()) {
        EXPECT_FALSE(std::regex_search(value.get<std::string>(), restaurantWord)) << name << ": " << value;
      }
      if (!value.is_structured()) return;
      for (const auto& element : value) walk(element);
    };
    walk(part);
  }
  EXPECT_GT(parts, 0) << "the kitchen templates are missing";
}

}  // namespace
}  // namespace kitchen4
