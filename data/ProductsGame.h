#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The dish catalogue singleton, kept for the whole run: the ingredient ids of every dish, matching
// of collected ingredients to a dish id, and the order pictures of each restaurant by ingredient id.
// Table numbers are 0 to 3 for the "T1_" .. "T4_" dishes.
//
// Lifecycle: awake claims `instance` (a later copy destroys its own object); the first frame fills
// the dish lists and loads the pictures of table 0. Other tables' pictures load with loadTableStuff.
#define PANQUETTE_DISH_LISTS(X)                                                                              \
  X(T1_A1)                                                                                                   \
  X(T1_A2)                                                                                                   \
  X(T1_A3) X(T1_B1) X(T1_B2) X(T1_B3) X(T1_C1) X(T1_D1) X(T2_A1) X(T2_A2) X(T2_A3) X(T2_B1) X(T2_B2)         \
      X(T2_B3) X(T2_C1) X(T2_D1) X(T3_A1) X(T3_A2) X(T3_A3) X(T3_A4) X(T3_B1) X(T3_B2) X(T3_B3) X(T3_C1)     \
          X(T3_C2) X(T3_C3) X(T3_C4) X(T3_D1) X(T3_D2) X(T3_D3) X(T3_D4) X(T3_D5) X(T3_D6) X(T3_D7) X(T3_D8) \
              X(T3_E1) X(T4_A1) X(T4_A2) X(T4_A5) X(T4_A6) X(T4_A7) X(T4_A8) X(T4_B1)

// The order pictures, (field, table number 0..3, GameConstants member holding its ingredient id), in
// each restaurant's list order. Each field holds a sprite name and is set in the scene (the upgrade
// buttons may change it; the change shows at the next loadTableStuff of its restaurant).
#define PANQUETTE_ORDER_PICTURES(X)                    \
  X(table1SteakPlateSprite, 0, table1SteakPlate)       \
  X(table1TikkaPlateSprite, 0, table1TikkaPlate)       \
  X(table1SteakSprite, 0, table1Steak)                 \
  X(table1TikkaSprite, 0, table1Tikka)                 \
  X(table1SaladCucumberSprite, 0, table1Cucumber)      \
  X(table1SaladTomatoSprite, 0, table1Tomato)          \
  X(table1SauceRedSprite, 0, table1RedSauce)           \
  X(table1SauceBrownSprite, 0, table1BrownSauce)       \
  X(table1juiceSprite, 0, table1Juice)                 \
  X(table1CakeSprite, 0, table1Cake)                   \
  X(table2SaladCucumberSprite, 1, table2Cucumber)      \
  X(table2SaladOnionsSprite, 1, table2Onion)           \
  X(table2SauceWhiteSprite, 1, table2SauceWhite)       \
  X(table2PastaSprite, 1, table2Pasta)                 \
  X(table2LobsterSprite, 1, table2Lobster)             \
  X(table2OctopusSprite, 1, table2Octopus)             \
  X(table2VegiCupSprite, 1, table2VegiCup)             \
  X(table2juiceSprite, 1, table2Juice)                 \
  X(table2LobsterPlateSprite, 1, table2LobsterPlate)   \
  X(table2OctopusPlateSprite, 1, table2OcopusPlate)    \
  X(table3juiceSprite, 2, table3Juice)                 \
  X(table3EmpanadaSprite, 2, table3Empanada)           \
  X(table3GreenSauceSprite, 2, table3GreenSauce)       \
  X(table3RedSauceSprite, 2, table3RedSauce)           \
  X(table3ChickenSprite, 2, table3Chicken)             \
  X(table3CornSprite, 2, table3Corn)                   \
  X(table3TomatoSprite, 2, table3Tomato)               \
  X(table3PieSprite, 2, table3Pie)                     \
  X(table3IceCreamSprite, 2, table3IceCream)           \
  X(table3PistaSprite, 2, table3Pista)                 \
  X(table3MangoSprite, 2, table3Mango)                 \
  X(table3StrawberrySprite, 2, table3Strawberry)       \
  X(table3SoupPlateSprite, 2, table3SoupPlate)         \
  X(table3EmpanadaPlateSprite, 2, table3EmpanadaPlate) \
  X(table3CreamSprite, 2, table3Cream)                 \
  X(table3PieMangoSprite, 2, table3PieMango)           \
  X(table3PieStrawberrySprite, 2, table3PieStrawberry) \
  X(table4EggPlateSprite, 3, table4EggPlate)           \
  X(table4EggSprite, 3, table4Egg)                     \
  X(table4StrawberrySprite, 3, table4Strawberry)       \
  X(table4SprinkleSprite, 3, table4BlueBerries)        \
  X(table4ChoclateSprite, 3, table4Choco)              \
  X(table4YellowjamSprite, 3, table4Yellowjam)         \
  X(table4CoffeeSprite, 3, table4Coffee)               \
  X(table4EggBreadAddonSprite, 3, table4EggBreadAddon)

class ProductsGame : public engine::Component {
 public:
  // One order picture: its sprite, named by the ingredient id it shows.
  struct OrderPicture {
    std::string name;
    std::string sprite;
  };

  static engine::Ref<ProductsGame> instance;

  // The dish lists, each named like its dish id; filled once on the first frame, read-only after.
#define PANQUETTE_DISH_FIELD(id) std::vector<std::string> id;
  PANQUETTE_DISH_LISTS(PANQUETTE_DISH_FIELD)
#undef PANQUETTE_DISH_FIELD

#define PANQUETTE_PICTURE_FIELD(field, table, ingredient) std::string field;
  PANQUETTE_ORDER_PICTURES(PANQUETTE_PICTURE_FIELD)
#undef PANQUETTE_PICTURE_FIELD

  std::vector<OrderPicture> table1SpriteList;
  std::vector<OrderPicture> table2SpriteList;
  std::vector<OrderPicture> table3SpriteList;
  std::vector<OrderPicture> table4SpriteList;
  // The four lists above by table number, once loadOrderImages has run.
  std::vector<std::reference_wrapper<std::vector<OrderPicture>>> orderImages;

  void awake() override;
  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  void loadTable1Ids();
  void loadTable2Ids();
  void loadTable3Ids();
  void loadTable4Ids();
  void loadOrderImages();
  // Rebuilds one restaurant's picture list from the picture fields; other numbers change nothing.
  void loadTableStuff(int tableNumber);

  // The dish list of `id` among the dishes of restaurant `tableNumber`; null when the table number is
  // not 0 to 3 or the id is not one of its dishes. The list is the catalogue's own.
  const std::vector<std::string>* getIngridientsList(const std::string& id, int tableNumber) const;
  // The sprite of the first picture of the restaurant named `spriteName`; none when there is none.
  std::optional<std::string> getSprite(const std::string& spriteName, int tableNumber) const;

  // The dish id of restaurant 1 .. 4 whose ingredients are exactly `ingridients` in any order, else
  // "Garbage".
  std::string findIdsOfTable1(const std::vector<std::string>& ingridients) const;
  std::string findIdsOfTable2(const std::vector<std::string>& ingridients) const;
  std::string findIdsOfTable3(const std::vector<std::string>& ingridients) const;
  std::string findIdsOfTable4(const std::vector<std::string>& ingridients) const;

  // Order-insensitive equality: same count, every element of each contained in the other.
  template <class T>
  static bool CompareList(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (const auto& item : a) {
      if (std::find(b.begin(), b.end(), item) == b.end()) return false;
    }
    for (const auto& item : b) {
      if (std::find(a.begin(), a.end(), item) == a.end()) return false;
    }
    return true;
  }

  static inline const std::string garbage = "Garbage";

 private:
  void loadIdsOfTable(int tableNumber);
  std::vector<OrderPicture>* pictureList(int tableNumber);
  std::string findIdsOfTable(int tableNumber, const std::vector<std::string>& ingridients) const;
};
