// What pairs with what in restaurant 4: the egg stoves and plates, the egg plate's toppings and
// the coffee holders. The first four levels teach one egg dish each, so a placement tells the
// tutorial which dish is being built on those levels.

#include "data/GameConstants.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/StationSupport.h"
#include "stations/table4/Tabl4_CoffeeHolder.h"
#include "stations/table4/Table4_BlueBerries.h"
#include "stations/table4/Table4_BreadAddon.h"
#include "stations/table4/Table4_Choclate.h"
#include "stations/table4/Table4_Coffee.h"
#include "stations/table4/Table4_Egg.h"
#include "stations/table4/Table4_EggPlate.h"
#include "stations/table4/Table4_EggStove.h"
#include "stations/table4/Table4_Strawberry.h"
#include "stations/table4/Table4_YellowJam.h"

namespace {

using station_support::isKind;

// The egg plate's topping slots.
constexpr int kBlueBerries = 1;
constexpr int kBread = 2;
constexpr int kStrawberry = 3;
constexpr int kChocolate = 4;
constexpr int kJam = 5;

StationRoutes::Rows table4Routes() {
  StationRoutes::Rows rows;
  rows.stoves = {{isKind<Table4_EggStove>, isKind<Table4_Egg>}};
  // Level 1 teaches the plate only once its egg step has been shown.
  rows.mainItems = {
      {isKind<Table4_EggPlate>,
       isKind<Table4_Egg>,
       {{1, "T4_A1", GameConstants::table4EggToturial}, {2, "T4_A2"}, {3, "T4_A5"}, {4, "T4_A7"}}}};
  // Bread first; then blueberries and jam, or strawberry and chocolate, never both families.
  const auto topping = [](StationRoutes::KindTest kind, int slot, std::vector<int> needs,
                          std::vector<int> excludes, StationRoutes::Steps steps) {
    return StationRoutes::AdOnRow{isKind<Table4_EggPlate>, kind, slot, std::move(needs), std::move(excludes),
                                  std::move(steps)};
  };
  rows.adOns = {
      topping(isKind<Table4_BlueBerries>, kBlueBerries, {kBread}, {kStrawberry, kChocolate},
              {{3, "T4_A5"}, {4, "T4_A7"}}),
      topping(isKind<Table4_BreadAddon>, kBread, {}, {}, {{2, "T4_A2"}, {3, "T4_A5"}, {4, "T4_A7"}}),
      topping(isKind<Table4_Strawberry>, kStrawberry, {kBread}, {kJam, kBlueBerries}, {}),
      topping(isKind<Table4_Choclate>, kChocolate, {kBread}, {kJam, kBlueBerries}, {{3, "T4_A5"}}),
      topping(isKind<Table4_YellowJam>, kJam, {kBread}, {kChocolate, kStrawberry}, {{4, "T4_A7"}}),
  };
  rows.holders = {{isKind<Tabl4_CoffeeHolder>, isKind<Table4_Coffee>, {}}};
  return rows;
}

}  // namespace

PANQUETTE_DECLARE_ROUTES(3, table4Routes);
