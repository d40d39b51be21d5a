// The shipped restaurant-3 kitchen: it loads with the game's services, its level-51 tutorial leads a
// player's taps from the empanada to the served plate, and its stations keep saved names of their
// own.

#include <set>
#include <string>

#include "engine/scene/SceneLoader.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "stations/table3/Table3_EmpanadaFryer.h"
#include "stations/table3/Table3_EmpanadaPlate.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"

namespace kitchen3 {
namespace {

using kitchen4::forEachObject;
using kitchen4::readJson;
using kitchen4::scenesFolder;

const char* const kEmpanada = "/Kitchen/Shelf/T3 Empanada";
const char* const kFryer1 = "/Kitchen/Stoves/T3 Empanada Fryer 1";
const char* const kPlate1 = "/Kitchen/Plates/T3 Empanada Plate Stand 1/T3 Empanada Plate 1";

class Kitchen3 : public kitchen4::Kitchen4 {
 protected:
  Kitchen3() {
    sceneName = "Kitchen 3";
    prefix = "T3 ";
  }

  std::string hint() const {
    const engine::GameObject* bar = t.find("/Canvas/Tutorial/Bar");
    if (!bar || !bar->activeInHierarchy()) return "";
    return t.component<engine::Text>("/Canvas/Tutorial/Bar/Text")->text();
  }
};

TEST(Kitchen3File, ValidatesAsAShippedSceneWithPrefixedStationNames) {
  const auto result = engine::validateScene(scenesFolder() / "Kitchen 3.json");
  EXPECT_TRUE(result.ok()) << result.message();
  // Station names are saved state: the restaurant's own carry its prefix and no other kitchen uses them.
  std::set<std::string> names;
  forEachObject(readJson(scenesFolder() / "Kitchen 3.json")["objects"], "",
                [&](const nlohmann::json& o, const std::string&) {
                  for (const auto& c : o.value("components", nlohmann::json::array())) {
                    if (c.value("type", std::string()).rfind("Table3_", 0) == 0) names.insert(o["name"]);
                  }
                });
  for (const std::string& name : names) {
    if (name == "Chicken" || name == "Pie" || name == "Ice Cream" || name == "Glass") continue;  // templates
    EXPECT_EQ(name.rfind("T3 ", 0), 0u) << name;
  }
  for (int kitchen : {1, 2, 4}) {
    const auto file = scenesFolder() / ("Kitchen " + std::to_string(kitchen) + ".json");
    if (!std::filesystem::exists(file)) continue;
    forEachObject(readJson(file)["objects"], "", [&](const nlohmann::json& o, const std::string& path) {
      const std::string name = o.value("name", std::string());
      EXPECT_FALSE(name.rfind("T3 ", 0) == 0 && names.count(name)) << file.filename() << path;
    });
  }
}

// Level 51, job 1: the first customer orders an empanada and each hint names the next tap: the
// empanada, the fried empanada, the plate; the plate is served.
TEST_F(Kitchen3, TheLevel51TutorialLeadsFromTheEmpanadaToTheServedPlate) {
  ASSERT_TRUE(open(51, 1));
  ASSERT_TRUE(t.advanceUntil([&] { return waitingCustomer() != nullptr; }, 8.0)) << "no customer within 8 s";
  EXPECT_EQ(waitingCustomer()->orderID, std::vector<std::string>{"T3_A1"});
  ASSERT_TRUE(t.advanceUntil([&] { return hint() == "Tap on Empanada."; }, 2.0)) << hint();

  ASSERT_TRUE(t.tap(kEmpanada));
  auto* fryer = t.component<Table3_EmpanadaFryer>(kFryer1);
  ASSERT_TRUE(fryer->itemOnStove) << "the empanada should fry in the first fryer";
  ASSERT_TRUE(t.advanceUntil([&] { return fryer->hasDoneCook; }, 10.0));
  ASSERT_TRUE(t.advanceUntil([&] { return hint() == "Tap on fried Empanada"; }, 2.0)) << hint();

  t.world().system<engine::InputSystem>()->tapObject(*fryer->itemOnStove);
  t.advanceFrames(1);
  auto* plate = t.component<Table3_EmpanadaPlate>(kPlate1);
  EXPECT_EQ(plate->idOfProduct, "T3_A1");
  ASSERT_TRUE(t.advanceUntil([&] { return hint() == "Tap on plate."; }, 2.0)) << hint();

  const int coinsBefore = table->currentCoins;
  ASSERT_TRUE(t.tap(kPlate1));
  ASSERT_TRUE(t.advanceUntil([&] { return table->currentCoins > coinsBefore; }, 4.0))
      << "the customer should pay";
  EXPECT_FALSE(plate->isMainItemPlaced);
  EXPECT_EQ(hint(), "");
}

}  // namespace
}  // namespace kitchen3
