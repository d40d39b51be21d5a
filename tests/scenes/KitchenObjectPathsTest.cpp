// Every object a kitchen shipped with, after template expansion, is still where saves, links,
// code and tests look for it: each kitchen's list of shipped paths
// (tests/kitchenN_scene/KitchenNObjectPaths.txt) against its scene file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneErrors.h"
#include "engine/scene/TemplateExpander.h"

namespace {

const std::filesystem::path kSource = PANQUETTE_SOURCE_DIR;

// Every object path below the expanded scene object, parents first.
void collectPaths(const nlohmann::json& object, const std::string& parent, std::vector<std::string>& out) {
  const std::string path = parent + "/" + object.value("name", std::string("?"));
  out.push_back(path);
  for (const auto& child : object.value("children", nlohmann::json::array())) collectPaths(child, path, out);
}

struct ShippedKitchen {
  int number;   // "Kitchen N"
  int atLeast;  // paths its list holds at the least, so a cut list does not pass unnoticed
  friend void PrintTo(const ShippedKitchen& kitchen, std::ostream* out) {
    *out << "Kitchen " << kitchen.number;
  }
};

class KitchenObjectPaths : public ::testing::TestWithParam<ShippedKitchen> {};

TEST_P(KitchenObjectPaths, EveryObjectTheKitchenShippedWithIsStillThereAfterExpansion) {
  const std::string n = std::to_string(GetParam().number);
  const std::filesystem::path scenes = kSource / "assets" / "scenes";
  std::ifstream file(scenes / ("Kitchen " + n + ".json"));
  const nlohmann::json scene = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
  ASSERT_TRUE(scene.contains("objects")) << "Kitchen " << n << ".json is missing or unreadable";
  engine::SceneErrors errors("Kitchen " + n + ".json");
  engine::TemplateExpander expander(nullptr, scenes / "templates", errors);
  std::vector<std::string> paths;
  for (const auto& object : scene["objects"]) {
    auto expanded = expander.expand(object, "/" + object.value("name", std::string()));
    ASSERT_TRUE(expanded) << ::testing::PrintToString(errors.lines());
    collectPaths(*expanded, "", paths);
  }
  const std::set<std::string> present(paths.begin(), paths.end());
  EXPECT_EQ(present.size(), paths.size()) << "two objects share a path";

  const std::string listName = "Kitchen" + n + "ObjectPaths.txt";
  std::ifstream shipped(kSource / "tests" / ("kitchen" + n + "_scene") / listName);
  ASSERT_TRUE(shipped) << listName << " is missing";
  std::vector<std::string> missing;
  int listed = 0;
  for (std::string line; std::getline(shipped, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++listed;
    if (!present.count(line)) missing.push_back(line);
  }
  EXPECT_GE(listed, GetParam().atLeast) << listName << " was cut";
  EXPECT_TRUE(missing.empty()) << missing.size()
                               << " objects are gone: " << ::testing::PrintToString(missing);
}

INSTANTIATE_TEST_SUITE_P(ShippedKitchens, KitchenObjectPaths,
                         ::testing::Values(ShippedKitchen{1, 550}, ShippedKitchen{2, 550},
                                           ShippedKitchen{3, 600}, ShippedKitchen{4, 501}),
                         [](const auto& info) { return "Kitchen" + std::to_string(info.param.number); });

}  // namespace
