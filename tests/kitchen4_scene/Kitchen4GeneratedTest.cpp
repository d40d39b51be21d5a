// The restaurant-4 kitchen as its scene tool makes it: the committed files are the tool's output,
// the parts the four kitchens share name no restaurant, and after template expansion every object
// the kitchen shipped with is still where saves, links and code look for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneErrors.h"
#include "engine/scene/TemplateExpander.h"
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

// Every object path below the expanded scene objects, parents first.
void collectPaths(const nlohmann::json& object, const std::string& parent, std::vector<std::string>& out) {
  const std::string path = parent + "/" + object.value("name", std::string("?"));
  out.push_back(path);
  for (const auto& child : object.value("children", nlohmann::json::array())) collectPaths(child, path, out);
}

TEST(Kitchen4Generated, EveryObjectTheKitchenShippedWithIsStillThereAfterExpansion) {
  const nlohmann::json& scene = kitchenFile();
  ASSERT_TRUE(scene.contains("objects"));
  engine::SceneErrors errors("Kitchen 4.json");
  engine::TemplateExpander expander(nullptr, scenesFolder() / "templates", errors);
  std::vector<std::string> paths;
  for (const auto& object : scene["objects"]) {
    auto expanded = expander.expand(object, "/" + object.value("name", std::string()));
    ASSERT_TRUE(expanded) << ::testing::PrintToString(errors.lines());
    collectPaths(*expanded, "", paths);
  }
  const std::set<std::string> present(paths.begin(), paths.end());
  EXPECT_EQ(present.size(), paths.size()) << "two objects share a path";

  std::ifstream shipped(kSource / "tests" / "kitchen4_scene" / "Kitchen4ObjectPaths.txt");
  ASSERT_TRUE(shipped) << "Kitchen4ObjectPaths.txt is missing";
  std::vector<std::string> missing;
  int listed = 0;
  for (std::string line; std::getline(shipped, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++listed;
    if (!present.count(line)) missing.push_back(line);
  }
  EXPECT_GT(listed, 500);
  EXPECT_TRUE(missing.empty()) << missing.size()
                               << " objects are gone: " << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace kitchen4
