/*
 * Builds a complete kitchen from one JSON scene and gives tests direct pointers to the parts they
 * check most. A test first calls open, which completes the preferences, passes them with the
 * shared scene and the level to the inherited openKitchen, and then looks the components up by
 * path. After that the test taps objects and advances time through the inherited t, and reads the
 * results from the pointers or by counting components. The paths tie the two halves together: the
 * names in the scene data, the lookups in open and the paths in the tests have to change together.
 */
#pragma once

// A small restaurant-3 kitchen built as scene data: the fryer and two soup stoves (the second
// bought with the first soup-stove upgrade), an empanada plate and a soup bowl, the shelf of
// cooking items, sauces and toppings, the chicken steamer and its holder, the pie and ice-cream
// ovens with two holders each, the juicer with its holder, the dustbin and a tutorial that records
// the ids it is sent. The level controller records the side-target events and does not run the
// level flow; tests pick the level and run the upgrade pass themselves.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/Tutorial.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3_ChickenHolder.h"
#include "stations/table3/Table3_EmpanadaFryer.h"
#include "stations/table3/Table3_EmpanadaPlate.h"
#include "stations/table3/Table3_Ice_Cream.h"
#include "stations/table3/Table3_Ice_Cream_CupHolder.h"
#include "stations/table3/Table3_Pie.h"
#include "stations/table3/Table3_PieHolder.h"
#include "stations/table3/Table3_SoupPlate.h"
#include "stations/table3/Table3_SoupStove.h"
#include "stations/table3/Table3_Steamer.h"
#include "tests/support/RestaurantKitchen.h"

namespace table3_test {

using Prefs = testsupport::Prefs;
using TestTable3 = testsupport::SideTargetTable<Table3>;
using RecordingTutorial = testsupport::IdRecordingTutorial<Tutorial>;

// Objects refer to each other by path. A leading slash starts at the scene root, as in
// "/Kitchen/Makers", while a plain name such as "Timer" or "Spot" is a child of the object itself,
// which lets several copies of a template each use their own timer. An object with a "template"
// entry takes over that block and states just its differences: SoupB repeats the component type
// and adds unlockedNumber 1. Component types are strings too, among them the aliases TestTable3
// and RecordingTutorial, so the compiler does not notice when a type is renamed but the data is
// not.
inline const nlohmann::json& kitchenScene() {
  // The text is parsed once, on the first call, and every later caller shares the result; since
  // the function is inline, that holds across all test sources of one program. A syntax error
  // therefore shows up as a parse exception at run time, not when compiling. Notes cannot be put
  // inside the literal, because the parser rejects comments by default, and no value may contain a
  // closing parenthesis followed by a quote, which would end the raw string. Lists with three
  // entries, such as closed_0 to closed_2, are indexed by upgrade levels 0 to 2.
  static const nlohmann::json scene = R"({
  "templates": {
    "Timer": {"name": "Timer", "active": false, "components": [{"type": "Image"}],
      "children": [{"name": "Fill", "components": [{"type": "Image"}]},
                   {"name": "Icon", "components": [{"type": "Image"}]}]},
    "SoupStove": {"name": "SoupStove", "components": [{"type": "Image"},
        {"type": "Table3_SoupStove", "stoveManager": "/Kitchen/StoveManager", "timer": "Timer",
         "positionOfItem": "Spot", "smoke": ["SmokeCook", "SmokeBurnt"], "lockOfStove": "Lock",
         "counterImages": ["bg_cook", "bg_burn"], "counterChildImages": ["fill_cook", "fill_burn"],
         "counterChild1Images": ["icon_cook", "icon_burn"], "isLocked": true, "isFree": false, "scaleOfItem": 1}],
      "children": [{"template": "Timer"}, {"name": "Spot", "position": [0, 20]},
        {"name": "SmokeCook", "active": false}, {"name": "SmokeBurnt", "active": false},
        {"name": "Lock", "components": [{"type": "Image", "raycastTarget": false}]}]},
    "Cooking": {"name": "Cooking", "components": [{"type": "Image"}],
      "children": [{"name": "Cooked", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]}]},
    "PieHolder": {"name": "PieHolder", "components": [{"type": "Image", "enabled": false},
        {"type": "Table3_PieHolder", "reachingTime": 0.2, "isLocked": true, "positionOfItem": ["Approach", "Rest"]}],
      "children": [{"name": "Approach", "position": [0, 60]}, {"name": "Rest"}]},
    "IceHolder": {"name": "IceHolder", "components": [{"type": "Image"},
        {"type": "Table3_Ice_Cream_CupHolder", "reachingTime": 0.2, "isLocked": true,
         "positionOfItem": ["Approach", "Rest"]}],
      "children": [{"name": "Approach", "position": [0, 60]}, {"name": "Rest"}]}
  },
  "objects": [
    {"name": "Economy", "components": [{"type": "GameEconomy"}]},
    {"name": "Catalogue", "components": [{"type": "ProductsGame"}]},
    {"name": "Kitchen", "children": [
      {"name": "Table", "components": [{"type": "TestTable3", "stoveManager": "/Kitchen/StoveManager",
        "plateManager": "/Kitchen/PlateManager", "itemManager": "/Kitchen/ItemManager",
        "customerManager": "/Kitchen/Customers", "readyToServeItemHolderManager": "/Kitchen/Holders",
        "makerManager": "/Kitchen/Makers", "dustbin": "/Kitchen/Bin"}]},
      {"name": "StoveManager", "components": [{"type": "Table3_StoveManager", "table": "/Kitchen/Table",
        "stoves": ["/Kitchen/Fryer", "/Kitchen/SoupA", "/Kitchen/SoupB"]}]},
      {"name": "PlateManager", "components": [{"type": "Table3_PlateManager", "table": "/Kitchen/Table",
        "plates": ["/Kitchen/EmpanadaStand/Plate", "/Kitchen/SoupStand/Bowl"]}]},
      {"name": "ItemManager", "components": [{"type": "Table3_ItemManager", "table": "/Kitchen/Table",
        "items": ["/Kitchen/Shelf/Empanada", "/Kitchen/Shelf/Soup", "/Kitchen/Shelf/Corn", "/Kitchen/Shelf/Tomato",
                  "/Kitchen/Shelf/Green", "/Kitchen/Shelf/Red", "/Kitchen/Shelf/Cream", "/Kitchen/Shelf/PieMango",
                  "/Kitchen/Shelf/PieStrawberry", "/Kitchen/Shelf/Pista", "/Kitchen/Shelf/Mango"]}]},
      {"name": "Holders", "components": [{"type": "Table3_ReadyToServeItemHolderManager", "table": "/Kitchen/Table",
        "readyToServeHolder": ["/Kitchen/ChickenHolder", "/Kitchen/PieHolderA", "/Kitchen/PieHolderB",
                               "/Kitchen/IceHolderA", "/Kitchen/IceHolderB"]}]},
      {"name": "Makers", "components": [{"type": "MakerManager", "table": "/Kitchen/Table",
        "makers": ["/Kitchen/Steamer", "/Kitchen/PieOven", "/Kitchen/IceOven"]}]},
      {"name": "Customers", "components": [{"type": "Table3_CustomerManager", "table": "/Kitchen/Table"}]},
      {"name": "Bin", "position": [450, -850], "components": [{"type": "Animator"},
        {"type": "Dustbin", "table": "/Kitchen/Table", "dustBinAnimation": "/Kitchen/Bin"}]},
      {"name": "Fryer", "position": [-300, 0], "components": [{"type": "Image"},
        {"type": "Table3_EmpanadaFryer", "stoveManager": "/Kitchen/StoveManager", "timer": "Timer",
         "positionOfItem": "Spot", "parentOfITem": "Oil", "smoke": ["SmokeCook", "SmokeBurnt"], "lockOfStove": "Lock",
         "counterImages": ["bg_cook", "bg_burn"], "counterChildImages": ["fill_cook", "fill_burn"],
         "isLocked": true, "isFree": false, "scaleOfItem": 1}],
       "children": [{"template": "Timer"}, {"name": "Spot"}, {"name": "Oil"},
         {"name": "SmokeCook", "active": false}, {"name": "SmokeBurnt", "active": false}, {"name": "Lock"}]},
      {"template": "SoupStove", "name": "SoupA", "position": [0, 0]},
      {"template": "SoupStove", "name": "SoupB", "position": [300, 0],
       "components": [{"type": "Image"}, {"type": "Table3_SoupStove", "unlockedNumber": 1}]},
      {"name": "EmpanadaStand", "active": false, "position": [-300, -400], "children": [
        {"name": "Plate", "components": [{"type": "Image"}, {"type": "Animator"},
          {"type": "Table3_EmpanadaPlate", "plateManager": "/Kitchen/PlateManager", "parentOfItems": "Items",
           "positionOfItems": "Items", "isClickable": true, "isLocked": true}],
         "children": [{"name": "Items", "children": [{"name": "Base"}]}]}]},
      {"name": "SoupStand", "active": false, "position": [300, -400], "children": [
        {"name": "Bowl", "components": [{"type": "Image"}, {"type": "Animator"},
          {"type": "Table3_SoupPlate", "plateManager": "/Kitchen/PlateManager", "parentOfItems": "Items",
           "positionOfItems": "Items", "isClickable": true, "isLocked": true}],
         "children": [{"name": "Items", "children": [{"name": "Base"}]}]}]},
      {"name": "Shelf", "position": [0, -700], "children": [
        {"template": "Cooking", "name": "Empanada", "position": [-450, 0], "components": [{"type": "Image", "effect": "fire"},
          {"type": "Table3_Empanada", "isClickable": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["emp_0", "emp_1", "emp_2"], "itemUpgradeInPlate": ["emp_plate_0", "emp_plate_1", "emp_plate_2"],
           "imagesTransforamtion": ["raw", "fried", "burnt"], "Upgraded0mages": ["raw", "fried", "burnt"],
           "Upgraded1Images": ["raw1", "fried1", "burnt1"], "upgraded2Images": ["raw2", "fried2", "burnt2"]}]},
        {"template": "Cooking", "name": "Soup", "position": [-350, 0], "components": [{"type": "Image"},
          {"type": "Table3_Soup", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["pot_0", "pot_1", "pot_2"], "itemUpgradeInPlate": ["bowl_0", "bowl_1", "bowl_2"],
           "imagesTransforamtion": ["mix_raw", "mix_done", "mix_burnt"],
           "Upgraded0mages": ["mix_raw", "mix_done", "mix_burnt"]}]},
        {"template": "Cooking", "name": "Corn", "position": [-250, 0], "components": [{"type": "Image"},
          {"type": "Table3_Corn", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["corn_0", "corn_1", "corn_2"], "itemUpgradeInPlate": ["corn_soup_0", "corn_soup_1", "corn_soup_2"],
           "imagesTransforamtion": ["corn_raw", "corn_done", "corn_burnt"],
           "Upgraded0mages": ["corn_raw", "corn_done", "corn_burnt"]}]},
        {"template": "Cooking", "name": "Tomato", "position": [-150, 0], "components": [{"type": "Image"},
          {"type": "Table3_Tomato", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["tom_0", "tom_1", "tom_2"], "itemUpgradeInPlate": ["tom_soup_0", "tom_soup_1", "tom_soup_2"],
           "imagesTransforamtion": ["tom_raw", "tom_done", "tom_burnt"],
           "Upgraded0mages": ["tom_raw", "tom_done", "tom_burnt"]}]},
        {"name": "Green", "position": [-50, 0], "components": [{"type": "Image"},
          {"type": "Table3_Green_Sauce", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["g_0", "g_1", "g_2"], "itemUpgradeInPlate": ["g_in_0", "g_in_1", "g_in_2"]}]},
        {"name": "Red", "position": [50, 0], "components": [{"type": "Image"},
          {"type": "Table3_Red_Sauce", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["r_0", "r_1", "r_2"], "itemUpgradeInPlate": ["r_in_0", "r_in_1", "r_in_2"]}]},
        {"name": "Cream", "position": [150, 0], "components": [{"type": "Image"},
          {"type": "Table3_Cream", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["c_0", "c_1", "c_2"], "itemUpgradeInPlate": ["c_on_0", "c_on_1", "c_on_2"]}]},
        {"name": "PieMango", "position": [250, 0], "components": [{"type": "Image"},
          {"type": "Table3_PieMango", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["pm_0", "pm_1", "pm_2"], "itemUpgradeInPlate": ["pm_on_0", "pm_on_1", "pm_on_2"]}]},
        {"name": "PieStrawberry", "position": [350, 0], "components": [{"type": "Image"},
          {"type": "Table3_PieStrawberry", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["ps_0", "ps_1", "ps_2"], "itemUpgradeInPlate": ["ps_on_0", "ps_on_1", "ps_on_2"]}]},
        {"name": "Pista", "position": [450, 0], "components": [{"type": "Image"},
          {"type": "Table3_Pista", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["pi_0", "pi_1", "pi_2"], "itemUpgradeInPlate": ["pi_on_0", "pi_on_1", "pi_on_2"]}]},
        {"name": "Mango", "position": [450, 100], "components": [{"type": "Image"},
          {"type": "Table3_Mango", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["m_0", "m_1", "m_2"], "itemUpgradeInPlate": ["m_on_0", "m_on_1", "m_on_2"]}]}]},
      {"name": "Steamer", "position": [-300, 400], "components": [{"type": "Image"},
        {"type": "Table3_Steamer", "makerManager": "/Kitchen/Makers", "chicken": "Chicken", "timer": "Timer",
         "byDefaultUnlock": true, "isClickable": true, "upgradeImage": ["open_0", "open_1", "open_2"],
         "closeSprite": ["closed_0", "closed_1", "closed_2"]}],
       "children": [{"template": "Timer"},
         {"template": "Cooking", "name": "Chicken", "components": [{"type": "Image", "raycastTarget": false},
           {"type": "Table3_Chicken", "isClickable": true, "byDefaultUnlock": true, "itemManager": "/Kitchen/ItemManager",
            "itemUpgradeRaw": ["ch_0", "ch_1", "ch_2"], "itemUpgradeInPlate": ["ch_soup_0", "ch_soup_1", "ch_soup_2"],
            "imagesTransforamtion": ["ch_raw", "ch_done", "ch_burnt"], "Upgraded0mages": ["ch_raw", "ch_done", "ch_burnt"]}]}]},
      {"name": "ChickenHolder", "position": [-300, 200], "components": [{"type": "Image"},
        {"type": "Table3_ChickenHolder", "reachingTime": 0.2, "upgradePositions1": ["P1"],
         "upgradePositions2": ["P1", "P2"], "upgradePositions3": ["P1", "P2", "P3"],
         "upgradedSprite": ["holder_0", "holder_1", "holder_2"]}],
       "children": [{"name": "P1", "position": [-60, 0]}, {"name": "P2", "position": [0, 0]},
                    {"name": "P3", "position": [60, 0]}]},
      {"name": "PieOven", "position": [0, 400], "components": [{"type": "Image"},
        {"type": "Table3_Pie_Maker", "makerManager": "/Kitchen/Makers", "readyToServeItem": "Pie", "timer": "Timer",
         "smoke": "Smoke", "byDefaultUnlock": true, "isClickable": true}],
       "children": [{"template": "Timer"}, {"name": "Smoke", "active": false},
         {"name": "Pie", "components": [{"type": "Image"}, {"type": "Animator"},
           {"type": "Table3_Pie", "table": "/Kitchen/Table", "maker": "/Kitchen/PieOven", "isClickable": true,
            "byDefaultUnlock": true, "upgradeImages": ["pie_0", "pie_1", "pie_2"],
            "upgradeTableImages": ["pie_served_0", "pie_served_1", "pie_served_2"]}]}]},
      {"template": "PieHolder", "name": "PieHolderA", "position": [-100, 200]},
      {"template": "PieHolder", "name": "PieHolderB", "position": [100, 200],
       "components": [{"type": "Image", "enabled": false}, {"type": "Table3_PieHolder", "unlockNumber": 1}]},
      {"name": "IceOven", "position": [300, 400], "components": [{"type": "Image"},
        {"type": "Table3_Ice_Cream_Maker", "makerManager": "/Kitchen/Makers", "readyToServeItem": "IceCream",
         "timer": "Timer", "doorImage": "Door", "light": "Light", "byDefaultUnlock": true, "isClickable": true,
         "upgradeImage": ["oven_0", "oven_1", "oven_2"], "openDoorSprite": ["open_0", "open_1", "open_2"],
         "closeDoorSprite": ["shut_0", "shut_1", "shut_2"]}],
       "children": [{"template": "Timer"}, {"name": "Door", "components": [{"type": "Image"}]},
         {"name": "Light", "active": false, "components": [{"type": "Image"}]},
         {"name": "IceCream", "components": [{"type": "Image"}, {"type": "Animator"},
           {"type": "Table3_Ice_Cream", "table": "/Kitchen/Table", "maker": "/Kitchen/IceOven", "isClickable": true,
            "upgradeImages": ["ice_0", "ice_1", "ice_2"], "upgradeTableImages": ["ice_served_0", "ice_served_1", "ice_served_2"]}]}]},
      {"template": "IceHolder", "name": "IceHolderA", "position": [250, 200]},
      {"template": "IceHolder", "name": "IceHolderB", "position": [400, 200]}
    ]},
    {"name": "Tutorial", "components": [{"type": "RecordingTutorial", "bgForTutorial": "Backdrop",
      "dialogueBar": "Bar", "textOfCharecter": "Bar", "hand": "Hand", "dialogueBarPositions": ["Rest0", "Rest1", "Shown"]}],
     "children": [{"name": "Backdrop", "active": false}, {"name": "Bar", "active": false, "components": [{"type": "Text"}]},
       {"name": "Hand", "active": false}, {"name": "Rest0"}, {"name": "Rest1"}, {"name": "Shown"}]}
  ]
})"_json;
  // The reference stays valid until the program ends, and the scene is const because all tests
  // share it. A test that needs a different kitchen has to copy the JSON and change the copy.
  return scene;
}

// The kitchen of one level: preferences are stored before the scene loads, the level is set on the
// economy and the controller, then the upgrade pass runs.
struct Table3Kitchen : testsupport::RestaurantKitchen<TestTable3, RecordingTutorial> {
  // These pointers are null until open has run, so a test calls open before it touches any of
  // them. They do not own anything: the components belong to the loaded scene, and a pointer is
  // good only as long as its object lives there. In the data the fryer starts with isLocked true
  // and isFree false, so whether it can be used depends on the level and the preferences given to
  // open.
  Table3_EmpanadaFryer* fryer = nullptr;
  Table3_SoupStove* soupA = nullptr;
  // Built from the same template as soupA, but with unlockedNumber 1, so it needs the first
  // soup-stove upgrade among the preferences. A test that passes none should expect soupA alone to
  // take soups.
  Table3_SoupStove* soupB = nullptr;
  // The plate and the bowl each hang under a stand that is inactive in the scene data, and both
  // start locked. Their paths therefore have one more step than those of the stoves, and a tap on
  // them needs the stand to be active first.
  Table3_EmpanadaPlate* empanadaPlate = nullptr;
  Table3_SoupPlate* bowl = nullptr;
  // Tests set its instantMaking flag to end a cycle at once instead of waiting for the steamer's
  // timer. The flight of a chicken to the holder still takes its own time.
  Table3_Steamer* steamer = nullptr;
  // This is the holder and not the chickens on it. Its capacity follows the steamer's level:
  // upgradePositions1 to upgradePositions3 name one, two and three places, for levels 0, 1 and 2.
  Table3_ChickenHolder* chickens = nullptr;

  // Loads the kitchen playing `level` after `prefs` were stored. Without a "LevelNumber" among
  // them the player has completed the level before.
  void open(int level, Prefs prefs = {}) {
    // Records whether the caller chose the completed level. With an empty list the loop below does
    // not run, the flag stays false and the default is added.
    bool completedGiven = false;
    for (const auto& [key, value] : prefs)
      completedGiven = completedGiven || key == GameConstants::levelNumber;
    // The default is the level before the one played: open(60) stores 59, and so does open(60)
    // with just a steamer upgrade, while a caller who passes a level number of 6 to open(7) keeps
    // that 6. Adding the entry without the check would put two values for one key into the list,
    // and the caller's could be lost. prefs was taken by value, so the caller's own list does not
    // grow.
    if (!completedGiven) prefs.emplace_back(GameConstants::levelNumber, level - 1);
    // This has to come after the list is complete and before the lookups. An entry added later
    // would miss the upgrade pass, and the components searched for below do not exist until the
    // scene is loaded.
    openKitchen(kitchenScene(), level, prefs);
    // A failed ASSERT inside openKitchen leaves just that function, so the failure has to be asked
    // for here before going on. The lookups are then skipped and, on a first open, the pointers
    // stay null. The check covers the whole test so far: an earlier fatal failure also makes open
    // stop at this point.
    if (HasFatalFailure()) return;
    // The lookups run after the upgrade pass, so the pointers show the kitchen as the level and
    // the preferences left it. A second open must fetch them again, as they would otherwise still
    // refer to the components of the earlier scene.
    fryer = t.component<Table3_EmpanadaFryer>("/Kitchen/Fryer");
    soupA = t.component<Table3_SoupStove>("/Kitchen/SoupA");
    soupB = t.component<Table3_SoupStove>("/Kitchen/SoupB");
    empanadaPlate = t.component<Table3_EmpanadaPlate>("/Kitchen/EmpanadaStand/Plate");
    bowl = t.component<Table3_SoupPlate>("/Kitchen/SoupStand/Bowl");
    steamer = t.component<Table3_Steamer>("/Kitchen/Steamer");
    chickens = t.component<Table3_ChickenHolder>("/Kitchen/ChickenHolder");
  }

  // Every object of the scene carrying a T (the shelf items and their copies).
  template <class T>
  std::size_t countOf() {
    // Starts at the scene root, so it also finds objects that are in flight or lie on a stove, not
    // just those at their home place. Inactive objects have to be included because a template can
    // be hidden, as the steamer's chicken is during a cycle; without them the count would change
    // with the moment it is taken. Templates count as well: before the first cycle
    // countOf<Table3_Chicken>() is 1, and with three chickens on the holder it is 4.
    return t.world().sceneRoot().getComponentsInChildren<T>(/*includeInactive=*/true).size();
  }
};

}  // namespace table3_test
