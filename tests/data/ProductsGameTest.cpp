/*
 * Tests the dish catalogue and the component that matches ingredient lists to dish ids. The
 * fixture sets two pictures, runs one frame and then offers one match call for the four
 * restaurants, numbered from 0. The first tests walk the whole catalogue, so a new dish is covered
 * as soon as it is listed, while the later ones pin single matches, pointers, pictures and the
 * rule for a second instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DishCatalogue.h"
#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "engine/testing/TestWorld.h"

namespace {

using C = GameConstants;
using Ids = std::vector<std::string>;

class Catalogue : public ::testing::Test {
 protected:
  Catalogue() {
    // The pictures are set before the first frame because restaurant 0 is loaded during it. A
    // picture set afterwards would not show until that restaurant is loaded again.
    products.table2SaladOnionsSprite = "orders/t2/onion";
    products.table1SteakSprite = "orders/t1/steak";
    t.advanceFrames(1);
  }
  std::string match(int table, const Ids& ids) const {
    switch (table) {
      case 0:
        return products.findIdsOfTable1(ids);
      case 1:
        return products.findIdsOfTable2(ids);
      case 2:
        return products.findIdsOfTable3(ids);
      default:
        return products.findIdsOfTable4(ids);
    }
  }

  engine::testing::TestWorld t;
  ProductsGame& products = t.world().createObject("Products").addComponent<ProductsGame>();
};

TEST_F(Catalogue, HoldsFortyThreeDishesOfDistinctIngredients) {
  ASSERT_EQ(DishCatalogue::dishes().size(), 43u);
  for (const auto& dish : DishCatalogue::dishes()) {
    Ids sorted = dish.ingredients;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << dish.id;
    // Ids count restaurants from 1 and tableNumber from 0, so a dish with tableNumber 0 has to
    // start with "T1_".
    EXPECT_EQ(dish.id.substr(0, 3), "T" + std::to_string(dish.tableNumber + 1) + "_") << dish.id;
    const Ids* list = products.getIngridientsList(dish.id, dish.tableNumber);
    ASSERT_NE(list, nullptr) << dish.id;
    EXPECT_EQ(*list, dish.ingredients) << dish.id;
  }
  EXPECT_EQ(products.T4_A7, (Ids{C::table4EggPlate, C::table4EggBreadAddon, C::table4Egg, C::table4Yellowjam,
                                 C::table4BlueBerries}));
}

TEST_F(Catalogue, EveryOrderOfADishsIngredientsMatchesIt) {
  for (const auto& dish : DishCatalogue::dishes()) {
    Ids ids = dish.ingredients;
    // next_permutation visits every order only when it starts from the sorted one. The five
    // ingredients of T4_A7, for example, give 120 orders.
    std::sort(ids.begin(), ids.end());
    do {
      ASSERT_EQ(match(dish.tableNumber, ids), dish.id);
    } while (std::next_permutation(ids.begin(), ids.end()));
  }
}

TEST_F(Catalogue, ADishWithAnIngredientMissingOrDoubledIsNotThatDish) {
  for (const auto& dish : DishCatalogue::dishes()) {
    for (std::size_t skip = 0; skip < dish.ingredients.size(); ++skip) {
      Ids fewer = dish.ingredients;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(skip));
      // The result need not be "Garbage", because a shorter list can be another dish: T1_B2
      // without its tomato is T1_B1. Only the original id is ruled out.
      EXPECT_NE(match(dish.tableNumber, fewer), dish.id) << dish.id << " without " << dish.ingredients[skip];
      Ids doubled = dish.ingredients;
      doubled.push_back(dish.ingredients[skip]);
      EXPECT_NE(match(dish.tableNumber, doubled), dish.id)
          << dish.id << " with two " << dish.ingredients[skip];
    }
  }
}

TEST_F(Catalogue, MatchingCases) {
  struct Case {
    int table;
    Ids ids;
    std::string expected;
  };
  // "Garbage" is the answer for a list that fits no dish of the given restaurant, be it doubled,
  // incomplete, empty or made of another restaurant's ingredients.
  const std::vector<Case> cases = {
      {0, {C::table1Tikka, C::table1TikkaPlate}, "T1_B1"},
      {0, {C::table1TikkaPlate, C::table1Tikka, C::table1Tikka}, "Garbage"},
      {0, {C::table1Tomato, C::table1TikkaPlate, C::table1Tikka}, "T1_B2"},
      {2, {C::table3Pie, C::table3PieStrawberry, C::table3Cream, C::table3PieMango}, "T3_D8"},
      {2, {C::table3Empanada, C::table3RedSauce, C::table3GreenSauce, C::table3EmpanadaPlate}, "T3_A4"},
      {2, {C::table3SoupPlate, C::table3Soup}, "Garbage"},
      {1, {C::table1SteakPlate, C::table1Steak}, "Garbage"},
      {3, {C::table4EggBreadAddon, C::table4Egg}, "Garbage"},
      {3, {}, "Garbage"},
  };
  for (const auto& c : cases) EXPECT_EQ(match(c.table, c.ids), c.expected) << c.expected;
}

TEST_F(Catalogue, IngredientListsOnlyForADishOfTheGivenRestaurant) {
  const Ids* coffee = products.getIngridientsList("T4_B1", 3);
  ASSERT_NE(coffee, nullptr);
  EXPECT_EQ(*coffee, (Ids{"TABLE4_COFFEE"}));
  // The pointer leads to the component's own member and not to a copy, so it must not be used
  // after the component is gone.
  EXPECT_EQ(coffee, &products.T4_B1);
  EXPECT_EQ(products.getIngridientsList("T4_B1", 0), nullptr);
  EXPECT_EQ(products.getIngridientsList("T1_A1", 4), nullptr);
  EXPECT_EQ(products.getIngridientsList("T1_C1_Click", 0), nullptr);
}

TEST_F(Catalogue, PicturesAnswerByIngredientIdOnceTheirRestaurantIsLoaded) {
  EXPECT_EQ(products.getSprite(C::table1Steak, 0), "orders/t1/steak");
  // The picture has been set, but restaurant 1 is not loaded yet, so there is no answer until
  // loadTableStuff(1) runs.
  EXPECT_EQ(products.getSprite(C::table2Onion, 1), std::nullopt);
  products.loadTableStuff(1);
  EXPECT_EQ(products.getSprite(C::table2Onion, 1), "orders/t2/onion");
  EXPECT_EQ(products.getSprite(C::table2Onion, 0), std::nullopt);
  // A changed picture shows at the restaurant's next load; other numbers change nothing.
  products.table2SaladOnionsSprite = "orders/t2/onion-gold";
  products.loadTableStuff(7);
  EXPECT_EQ(products.getSprite(C::table2Onion, 1), "orders/t2/onion");
  products.loadTableStuff(1);
  EXPECT_EQ(products.getSprite(C::table2Onion, 1), "orders/t2/onion-gold");
  EXPECT_EQ(products.getSprite(C::table2Onion, -1), std::nullopt);
}

TEST_F(Catalogue, ALaterCatalogueDestroysItselfAndTheFirstKeepsItsLists) {
  auto& second = t.world().createObject("Products 2").addComponent<ProductsGame>();
  // The reference is taken while the second component still exists and turns empty once the frame
  // destroys it. From then on the plain reference dangles and must not be touched.
  engine::Ref<ProductsGame> secondRef(second);
  t.advanceFrames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(ProductsGame::instance.get(), &products);
  EXPECT_EQ(products.T1_A1.size(), 2u);
}

}  // namespace
