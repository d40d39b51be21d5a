// The bot's eyes and rules: where a finger lands, and which plate takes a topping.
#include <gtest/gtest.h>

#include <map>

#include "app/bot/TapAim.h"
#include "data/GameConstants.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "kitchen/StationRoutes.h"
#include "stations/table4/Table4_BlueBerries.h"
#include "stations/table4/Table4_BreadAddon.h"
#include "stations/table4/Table4_Choclate.h"
#include "stations/table4/Table4_Coffee.h"
#include "stations/table4/Table4_EggPlate.h"
#include "stations/table4/Table4_Strawberry.h"
#include "stations/table4/Table4_YellowJam.h"

namespace app::bot {
namespace {

using C = GameConstants;

// The Image is what makes the object a target for taps; the tests below switch its raycast flag to
// take that away.
engine::GameObject& box(engine::testing::TestWorld& t, const char* name, engine::Vec2 at, engine::Vec2 size,
                        engine::GameObject* parent = nullptr) {
  engine::GameObject& o = t.world().createObject(name, parent);
  o.setLocalPosition(at);
  o.setSize(size);
  o.addComponent<engine::Image>();
  return o;
}

// The steps share one plate and one cover, and each undoes the previous obstacle so that a single
// cause is left for the next result.
TEST(TapAim, AimsAtTheCentreOrWhereNothingCoversTheObject) {
  engine::testing::TestWorld t;
  engine::GameObject& plate = box(t, "Plate", {0, 0}, {200, 200});
  EXPECT_EQ(TapAim::pointOn(t.world(), plate)->x, 0.0f);

  // Something drawn over the middle: the finger goes to an uncovered part.
  engine::GameObject& cover = box(t, "Cover", {0, 0}, {100, 100});
  const auto around = TapAim::pointOn(t.world(), plate);
  ASSERT_TRUE(around);
  // Asks the input system itself what lies under the chosen point, so the test doesn't depend on
  // which uncovered spot was picked.
  EXPECT_EQ(t.input().hitTest(t.world(), *around), &plate);

  // Covered whole, taking no taps, or off the screen: no tap.
  cover.setSize({400, 400});
  // A cover of 400 by 400 over a plate of 200 by 200 leaves no part of the plate free.
  EXPECT_FALSE(TapAim::pointOn(t.world(), plate));
  // With the cover gone, only the raycast flag set next can stop the tap.
  cover.setActive(false);
  plate.getComponent<engine::Image>()->setRaycastTarget(false);
  EXPECT_FALSE(TapAim::pointOn(t.world(), plate));
  // Taps are allowed again, so the position alone explains the last failure.
  plate.getComponent<engine::Image>()->setRaycastTarget(true);
  plate.setLocalPosition({900, 0});
  EXPECT_FALSE(TapAim::pointOn(t.world(), plate));
}

TEST(TapAim, AChildThatTakesTheTapIsNotTheObject) {
  engine::testing::TestWorld t;
  engine::GameObject& stove = box(t, "Stove", {0, 0}, {100, 100});
  // The egg is as large as the stove and lies on it, so a tap anywhere on the stove lands on the
  // child.
  box(t, "Egg", {0, 0}, {100, 100}, &stove);
  EXPECT_FALSE(TapAim::pointOn(t.world(), stove));
}

// The toppings in onPlate are laid in the order listed, so bread has to come before a topping that
// needs it.
struct RuleCase {
  std::vector<std::string> onPlate;
  std::string topping;
  bool takes;
};

// The bot asks the rows the plate manager hands toppings out by; these are the egg plate's rules a
// player learns. The toppings on the plate are laid through the same rows first.
class EggPlateRowsCases : public ::testing::TestWithParam<RuleCase> {};

// Gives each component type a plain function of the same signature, so that the map below can hold
// them all.
template <class T>
void add(engine::GameObject& o) {
  o.addComponent<T>();
}

// A shelf object of the ingredient, as the kitchen scene has it.
engine::GameObject& shelfItem(engine::testing::TestWorld& t, const std::string& id) {
  const std::map<std::string, void (*)(engine::GameObject&)> kinds = {
      {C::table4EggBreadAddon, add<Table4_BreadAddon>}, {C::table4BlueBerries, add<Table4_BlueBerries>},
      {C::table4Strawberry, add<Table4_Strawberry>},    {C::table4Choco, add<Table4_Choclate>},
      {C::table4Yellowjam, add<Table4_YellowJam>},      {C::table4Coffee, add<Table4_Coffee>},
  };
  engine::GameObject& o = t.world().createObject(id);
  // at() throws for an id that has no entry, so a mistyped case fails instead of testing an object
  // without a kind.
  kinds.at(id)(o);
  return o;
}

TEST_P(EggPlateRowsCases, FollowTheRestaurantsPlates) {
  const RuleCase& c = GetParam();
  engine::testing::TestWorld t;
  auto& plate = t.world().createObject("Plate").addComponent<Table4_EggPlate>();
  // The test has no scene to fill this reference, and Table4_Plate::layTopping ignores toppings
  // when it is empty.
  plate.parentOfItems = engine::Ref<engine::GameObject>(&plate.gameObject().createChild("Items"));
  // Stands for the egg, which is never laid as an object here.
  plate.isMainItemPlaced = true;
  for (const std::string& id : c.onPlate) {
    // The egg has no entry in shelfItem's map and is already covered by the flag above.
    if (id == C::table4Egg) continue;
    engine::GameObject& laid = shelfItem(t, id);
    const StationRoutes::AdOnRow* row = StationRoutes::adOnTakenBy(plate, laid);
    // Has to be an ASSERT, since the row is dereferenced on the next line.
    ASSERT_NE(row, nullptr) << id << " should go on the plate first";
    StationRoutes::layAdOn(plate, *row, laid);
  }

  // The topping under test is only asked about, not laid.
  EXPECT_EQ(StationRoutes::adOnTakenBy(plate, shelfItem(t, c.topping)) != nullptr, c.takes);
}

// Chocolate on a bare egg is refused because its row needs bread. With bread and jam, chocolate is
// excluded while blueberries fit, and strawberry shuts blueberries out in the same way. Coffee has
// no topping row at all. The bread row has no needs or excludes, so the refusal of a second bread
// doesn't come from those lists.
INSTANTIATE_TEST_SUITE_P(
    Plates, EggPlateRowsCases,
    ::testing::Values(
        RuleCase{{C::table4Egg}, C::table4EggBreadAddon, true},
        RuleCase{{C::table4Egg}, C::table4Choco, false},
        RuleCase{{C::table4Egg}, C::table4BlueBerries, false},
        RuleCase{{C::table4Egg, C::table4EggBreadAddon}, C::table4EggBreadAddon, false},
        RuleCase{{C::table4Egg, C::table4EggBreadAddon}, C::table4Yellowjam, true},
        RuleCase{{C::table4Egg, C::table4EggBreadAddon, C::table4Yellowjam}, C::table4Choco, false},
        RuleCase{{C::table4Egg, C::table4EggBreadAddon, C::table4Yellowjam}, C::table4BlueBerries, true},
        RuleCase{{C::table4Egg, C::table4EggBreadAddon, C::table4Choco}, C::table4Strawberry, true},
        RuleCase{{C::table4Egg, C::table4EggBreadAddon, C::table4Choco}, C::table4Yellowjam, false},
        RuleCase{{C::table4Egg, C::table4EggBreadAddon, C::table4Strawberry}, C::table4BlueBerries, false},
        RuleCase{{C::table4Egg, C::table4EggBreadAddon}, C::table4Coffee, false}));

}  // namespace
}  // namespace app::bot
