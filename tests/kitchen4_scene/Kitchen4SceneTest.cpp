// The shipped restaurant-4 kitchen: it loads with the game's services, plays its first job through
// taps, and its data holds together (saved station names, tap target sizes, button wiring).

#include <set>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/TappingItems.h"
#include "stations/table4/Table4_Egg.h"
#include "stations/table4/Table4_EggPlate.h"
#include "stations/table4/Table4_EggStove.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"

namespace kitchen4 {
namespace {

const char* const kEgg = "/Kitchen/Shelf/T4 Egg";
const char* const kStove1 = "/Kitchen/Stoves/T4 Egg Stove 1";
const char* const kPlate1 = "/Kitchen/Plates/T4 Egg Plate Stand 1/T4 Egg Plate 1";

TEST(Kitchen4File, ValidatesAsAShippedScene) {
  const auto result = engine::validateScene(scenesFolder() / "Kitchen 4.json");
  EXPECT_TRUE(result.ok()) << result.message();
}

// Station names are saved state: each carries the restaurant prefix and is unique in every kitchen.
TEST(Kitchen4File, StationNamesArePrefixedAndUniqueAcrossKitchens) {
  const std::set<std::string> stationTypes = {"Table4_Egg",        "Table4_BreadAddon",  "Table4_Choclate",
                                              "Table4_YellowJam",  "Table4_BlueBerries", "Table4_Strawberry",
                                              "Table4_EggStove",   "Table4_EggPlate",    "Table4_CoffeeMaker",
                                              "Tabl4_CoffeeHolder"};
  std::set<std::string> names;
  forEachObject(kitchenFile()["objects"], "", [&](const nlohmann::json& o, const std::string& path) {
    for (const auto& c : o.value("components", nlohmann::json::array())) {
      if (!stationTypes.count(c.value("type", std::string()))) continue;
      const std::string name = o["name"];
      EXPECT_EQ(name.rfind("T4 ", 0), 0u) << path << " is a station without the restaurant prefix";
      EXPECT_TRUE(names.insert(name).second) << "two stations are named " << name;
    }
  });
  EXPECT_EQ(names.size(), stationTypes.size() + 2 /* stoves */ + 2 /* plates */ + 1 /* holder */);

  // The other kitchens, where they exist, use names of their own.
  for (int kitchen = 1; kitchen <= 3; ++kitchen) {
    const auto file = scenesFolder() / ("Kitchen " + std::to_string(kitchen) + ".json");
    if (!std::filesystem::exists(file)) continue;
    forEachObject(readJson(file)["objects"], "", [&](const nlohmann::json& o, const std::string& path) {
      EXPECT_FALSE(names.count(o.value("name", std::string()))) << file.filename() << path;
    });
  }
}

class Kitchen4Level1 : public Kitchen4 {};

// What a finger can hit: every button, shelf item and servable dish is at least 120 units across.
TEST_F(Kitchen4Level1, EveryTapTargetIsAtLeast120Across) {
  ASSERT_TRUE(open(1, 1));
  int targets = 0;
  std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
    const bool tapTarget = object.getComponent<engine::Button>() || object.getComponent<TappingItems>() ||
                           object.getComponent<OrderServingScript>();
    if (tapTarget) {
      ++targets;
      EXPECT_GE(object.size().x, 120.0f) << object.path();
      EXPECT_GE(object.size().y, 120.0f) << object.path();
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) walk(*object.child(i));
  };
  for (const char* root : {"/Kitchen", "/Canvas"}) walk(*t.find(root));
  EXPECT_GT(targets, 30);
}

// Every button calls a method its target registered for scene data.
TEST_F(Kitchen4Level1, EveryButtonCallsARegisteredMethod) {
  ASSERT_TRUE(open(1, 1));
  std::vector<std::string> missing;
  int calls = 0;
  std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
    if (auto* b = object.getComponent<engine::Button>()) {
      for (const auto& call : b->onClick().persistentCalls()) {
        ++calls;
        engine::Component* target = call.target.get();
        if (!target || !engine::ComponentRegistry::findMethod(*target, call.method)) {
          missing.push_back(object.path() + " -> " + call.method);
        }
      }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) walk(*object.child(i));
  };
  walk(*t.find("/Canvas"));
  EXPECT_GT(calls, 20);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// Level 1, job 1: the first customer comes with his order, the tutorial points at the egg bowl,
// and the taps a player makes cook an egg, plate it and serve it.
TEST_F(Kitchen4Level1, CustomersOrderAndTheEggRoadServesThem) {
  ASSERT_TRUE(open(1, 1));
  ASSERT_FALSE(economy->levelDataList.empty());
  const std::vector<std::string> firstOrder = *economy->levelDataList[0];

  ASSERT_TRUE(t.advanceUntil([&] { return waitingCustomer() != nullptr; }, 8.0))
      << "no customer showed an order within 8 s";
  Customer* customer = waitingCustomer();
  EXPECT_EQ(customer->orderID, firstOrder);
  EXPECT_TRUE(customer->orderBox->activeSelf());
  engine::GameObject* icon = customer->orders[0]->child(0);
  EXPECT_TRUE(icon->activeSelf()) << "the order shows its icons";
  EXPECT_EQ(icon->getComponent<engine::Image>()->sprite(), "table4/order_egg_plate");
  EXPECT_TRUE(t.find("/Canvas/Tutorial/Highlight")->activeSelf()) << "the first hint shows";

  auto* stove = t.component<Table4_EggStove>(kStove1);
  ASSERT_NE(stove, nullptr);
  EXPECT_TRUE(stove->isFree);
  ASSERT_TRUE(t.tap(kEgg));
  t.advanceGame(1.2);
  ASSERT_TRUE(stove->itemOnStove) << "the egg should lie on the first stove";
  EXPECT_NE(stove->itemOnStove->getComponent<Table4_Egg>(), nullptr);

  t.advanceGame(5.5);
  ASSERT_TRUE(stove->itemOnStove && stove->hasDoneCook) << "the egg should be cooked";
  t.world().system<engine::InputSystem>()->tapObject(*stove->itemOnStove);
  t.advanceFrames(1);
  auto* plate = t.component<Table4_EggPlate>(kPlate1);
  ASSERT_NE(plate, nullptr);
  EXPECT_TRUE(plate->isMainItemPlaced);
  EXPECT_EQ(plate->idOfProduct, "T4_A1");

  const int coinsBefore = table->currentCoins;
  ASSERT_TRUE(t.tap(kPlate1));
  ASSERT_TRUE(t.advanceUntil([&] { return table->currentCoins > coinsBefore; }, 4.0))
      << "the served customer should pay";
  EXPECT_FALSE(plate->isMainItemPlaced) << "the plate is free again";
}

}  // namespace
}  // namespace kitchen4
