// The bot's eyes and rules: where a finger lands, and which plate takes a topping.
#include <gtest/gtest.h>

#include "app/bot/EggPlateRules.h"
#include "app/bot/TapAim.h"
#include "data/GameConstants.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"

namespace app::bot {
namespace {

using C = GameConstants;

// The Image is what makes the object a target for the hit test. A box made later at the same level
// lies over the earlier ones, which the covering checks rely on.
engine::GameObject& box(engine::testing::TestWorld& t, const char* name, engine::Vec2 at, engine::Vec2 size,
                        engine::GameObject* parent = nullptr) {
  engine::GameObject& o = t.world().createObject(name, parent);
  o.setLocalPosition(at);
  o.setSize(size);
  o.addComponent<engine::Image>();
  return o;
}

TEST(TapAim, AimsAtTheCentreOrWhereNothingCoversTheObject) {
  engine::testing::TestWorld t;
  engine::GameObject& plate = box(t, "Plate", {0, 0}, {200, 200});
  EXPECT_EQ(TapAim::pointOn(t.world(), plate)->x, 0.0f);

  // Something drawn over the middle: the finger goes to an uncovered part.
  engine::GameObject& cover = box(t, "Cover", {0, 0}, {100, 100});
  const auto around = TapAim::pointOn(t.world(), plate);
  ASSERT_TRUE(around);
  // The 100 x 100 cover hides the middle of the 200 x 200 plate, leaving a rim 50 wide. Asking the
  // hit test accepts any point on that rim instead of fixing one.
  EXPECT_EQ(t.input().hitTest(t.world(), *around), &plate);

  // Covered whole, taking no taps, or off the screen: no tap.
  cover.setSize({400, 400});
  EXPECT_FALSE(TapAim::pointOn(t.world(), plate));
  // Each obstacle is undone before the next is set, so a single reason explains each missing
  // point. At x = 900 the plate's left edge is still at 800.
  cover.setActive(false);
  plate.getComponent<engine::Image>()->setRaycastTarget(false);
  EXPECT_FALSE(TapAim::pointOn(t.world(), plate));
  plate.getComponent<engine::Image>()->setRaycastTarget(true);
  plate.setLocalPosition({900, 0});
  EXPECT_FALSE(TapAim::pointOn(t.world(), plate));
}

TEST(TapAim, AChildThatTakesTheTapIsNotTheObject) {
  engine::testing::TestWorld t;
  engine::GameObject& stove = box(t, "Stove", {0, 0}, {100, 100});
  // As large as the stove and on top of it, so the hit test answers with the egg everywhere and no
  // point is left for the stove.
  box(t, "Egg", {0, 0}, {100, 100}, &stove);
  EXPECT_FALSE(TapAim::pointOn(t.world(), stove));
}

struct RuleCase {
  std::vector<std::string> onPlate;
  std::string topping;
  bool takes;
};

class EggPlateRulesCases : public ::testing::TestWithParam<RuleCase> {};

TEST_P(EggPlateRulesCases, FollowTheRestaurantsPlates) {
  const RuleCase& c = GetParam();
  EXPECT_EQ(EggPlateRules::takes(c.onPlate, c.topping), c.takes);
}

// The egg takes the bread first and only once, then table4Yellowjam or table4Choco but not both,
// then the matching berry: table4BlueBerries after the jam, table4Strawberry after the choco.
// Coffee is refused.
INSTANTIATE_TEST_SUITE_P(
    Plates, EggPlateRulesCases,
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
