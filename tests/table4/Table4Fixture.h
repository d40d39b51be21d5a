/*
 * Builds a playable kitchen from one JSON scene and gives tests short moves through it. A test
 * calls open first, which loads the scene with its stored preferences and looks up the stations;
 * the station pointers are null until then. The egg helpers follow the path of a real order: a tap
 * on the shelf sends a copy to a stove, game time cooks it, and a second tap moves it to a plate.
 * The hint helpers read the tutorial's widgets, so tests check what a player would see and not the
 * inner state of the step machine.
 */
#pragma once

// A small restaurant-4 kitchen built as scene data: two egg stoves (the second one flagged and
// bought with the first stove upgrade), two egg plates (the second with the first plate upgrade),
// the egg and the five toppings on a shelf, one coffee machine with its cup and two holders, the
// dustbin and the restaurant-4 tutorial. The level controller records the side-target events and
// does not run the level flow; tests pick the level and run the upgrade pass themselves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "stations/table4/Tabl4_CoffeeHolder.h"
#include "stations/table4/Table4.h"
#include "stations/table4/Table4_BlueBerries.h"
#include "stations/table4/Table4_BreadAddon.h"
#include "stations/table4/Table4_Choclate.h"
#include "stations/table4/Table4_Coffee.h"
#include "stations/table4/Table4_CoffeeMaker.h"
#include "stations/table4/Table4_Egg.h"
#include "stations/table4/Table4_EggPlate.h"
#include "stations/table4/Table4_EggStove.h"
#include "stations/table4/Table4_PlateManager.h"
#include "stations/table4/Table4_StoveManager.h"
#include "stations/table4/Table4_Strawberry.h"
#include "stations/table4/Table4_YellowJam.h"
#include "stations/table4/Tutorial_Table4.h"
#include "tests/support/RestaurantKitchen.h"

namespace table4_test {

using TestTable4 = testsupport::SideTargetTable<Table4>;
using RecordingTutorial4 = testsupport::IdRecordingTutorial<Tutorial_Table4>;

// The scene is parsed on the first call and shared as read-only data by later calls, so each
// kitchen starts from the same objects. What differs between tests has to go in through
// preferences or through the loaded components. The JSON is read at run time: a misplaced comma
// compiles, then throws when the first test opens its kitchen.
inline const nlohmann::json& kitchenScene() {
  // A leading slash starts a path at the scene root, while a bare name such as "Timer" is looked
  // up from the object itself, so both stoves share one template and still find their own
  // children. Fields given beside "template" are laid over it: StoveB adds unlockedNumber 1 and
  // checkstove. Stoves, plates and holders start locked, so one that a test finds open was opened
  // after loading. The upgrade picture lists hold three names, indexes 0 to 2. Items starts with
  // its Base child, so a plate with an egg counts two children, which ToppingRules relies on.
  static const nlohmann::json scene = R"({
  "templates": {
    "Stove": {"name": "Stove", "components": [{"type": "Image"},
        {"type": "Table4_EggStove", "stoveManager": "/Kitchen/StoveManager", "timer": "Timer",
         "positionOfItem": "Spot", "smoke": ["SmokeCook", "SmokeBurnt"], "lockOfStove": "Lock", "knob": "Knob",
         "Indicator": "Lamp", "On_Off_imag": ["lamp_off", "lamp_on"], "counterImages": ["bg_cook", "bg_burn"],
         "counterChildImages": ["fill_cook", "fill_burn"], "counterChild1Images": ["icon_cook", "icon_burn"],
         "isLocked": true, "isFree": false, "scaleOfItem": 1}],
      "children": [
        {"name": "Timer", "active": false, "components": [{"type": "Image"}],
         "children": [{"name": "Fill", "components": [{"type": "Image"}]},
                      {"name": "Icon", "components": [{"type": "Image"}]}]},
        {"name": "Spot", "position": [0, 20]},
        {"name": "SmokeCook", "active": false}, {"name": "SmokeBurnt", "active": false},
        {"name": "Lock", "components": [{"type": "Image", "raycastTarget": false}]},
        {"name": "Knob", "position": [-60, -120]},
        {"name": "Lamp", "position": [60, -120], "components": [{"type": "Image", "raycastTarget": false}]}]},
    "Stand": {"name": "Stand", "active": false, "children": [
        {"name": "Plate", "components": [{"type": "Image"}, {"type": "Animator"},
          {"type": "Table4_EggPlate", "plateManager": "/Kitchen/PlateManager", "parentOfItems": "Items",
           "positionOfItems": "Items", "isClickable": true, "isLocked": true}],
         "children": [{"name": "Items", "children": [{"name": "Base"}]}]}]},
    "Topping": {"name": "Topping", "components": [{"type": "Image"}, {"type": "Animator"}]}
  },
  "objects": [
    {"name": "Economy", "components": [{"type": "GameEconomy"}]},
    {"name": "Catalogue", "components": [{"type": "ProductsGame"}]},
    {"name": "Kitchen", "children": [
      {"name": "Table", "components": [{"type": "TestTable4", "stoveManager": "/Kitchen/StoveManager",
        "plateManager": "/Kitchen/PlateManager", "itemManager": "/Kitchen/ItemManager",
        "customerManager": "/Kitchen/Customers", "readyToServeItemHolderManager": "/Kitchen/Holders",
        "makerManager": "/Kitchen/Makers", "dustbin": "/Kitchen/Bin"}]},
      {"name": "StoveManager", "components": [{"type": "Table4_StoveManager", "table": "/Kitchen/Table",
        "stoves": ["/Kitchen/StoveA", "/Kitchen/StoveB"],
        "Egg_Animation1": ["/Kitchen/EggAnimationA", "/Kitchen/EggAnimationB"]}]},
      {"name": "PlateManager", "components": [{"type": "Table4_PlateManager", "table": "/Kitchen/Table",
        "plates": ["/Kitchen/StandA/Plate", "/Kitchen/StandB/Plate"],
        "opencloselid": ["lid_open", "lid_closed"], "lid_obj": "/Kitchen/Bin/Lid"}]},
      {"name": "ItemManager", "components": [{"type": "Table4_ItemManager", "table": "/Kitchen/Table",
        "items": ["/Kitchen/Shelf/Egg", "/Kitchen/Shelf/Bread", "/Kitchen/Shelf/Berries", "/Kitchen/Shelf/Strawberry",
                  "/Kitchen/Shelf/Chocolate", "/Kitchen/Shelf/Jam"]}]},
      {"name": "Holders", "components": [{"type": "Table4_ReadyToServeItemHolderManager",
        "readyToServeHolder": ["/Kitchen/HolderA", "/Kitchen/HolderB"]}]},
      {"name": "Makers", "components": [{"type": "MakerManager", "table": "/Kitchen/Table",
        "makers": ["/Kitchen/CoffeeMachine"]}]},
      {"name": "Customers", "components": [{"type": "Table4_CustomerManager", "table": "/Kitchen/Table"}]},
      {"name": "Bin", "position": [450, -850], "components": [{"type": "Animator"},
        {"type": "Dustbin", "table": "/Kitchen/Table", "dustBinAnimation": "/Kitchen/Bin"}],
       "children": [{"name": "Lid", "components": [{"type": "Image", "raycastTarget": false}]}]},
      {"name": "EggAnimationA", "active": false, "components": [{"type": "Animator"}]},
      {"name": "EggAnimationB", "active": false, "components": [{"type": "Animator"}]},
      {"template": "Stove", "name": "StoveA", "position": [-300, 0]},
      {"template": "Stove", "name": "StoveB", "position": [300, 0],
       "components": [{"type": "Image"}, {"type": "Table4_EggStove", "unlockedNumber": 1, "checkstove": true}]},
      {"template": "Stand", "name": "StandA", "position": [-300, -400]},
      {"template": "Stand", "name": "StandB", "position": [300, -400],
       "children": [{"name": "Plate", "components": [{"type": "Image"}, {"type": "Animator"},
         {"type": "Table4_EggPlate", "unlockedNumber": 1}]}]},
      {"name": "Shelf", "position": [0, -700], "children": [
        {"name": "Egg", "position": [-450, 0], "components": [{"type": "Image"}, {"type": "Animator"},
          {"type": "Table4_Egg", "isClickable": true, "itemManager": "/Kitchen/ItemManager",
           "itemUpgradeRaw": ["egg_bowl_0", "egg_bowl_1", "egg_bowl_2"],
           "itemUpgradeInPlate": ["egg_plate_0", "egg_plate_1", "egg_plate_2"],
           "imagesTransforamtion": ["raw", "cooked", "burnt"], "Upgraded0mages": ["raw", "cooked", "burnt"],
           "Upgraded1Images": ["raw1", "cooked1", "burnt1"], "upgraded2Images": ["raw2", "cooked2", "burnt2"]}],
         "children": [{"name": "Cooked", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]}]},
        {"template": "Topping", "name": "Bread", "position": [-270, 0], "components": [{"type": "Image"},
          {"type": "Animator"}, {"type": "Table4_BreadAddon", "isClickable": true, "byDefaultUnlock": true,
           "itemManager": "/Kitchen/ItemManager", "itemUpgradeRaw": ["bread_0", "bread_1", "bread_2"],
           "itemUpgradeInPlate": ["bread_in_plate_0", "bread_in_plate_1", "bread_in_plate_2"]}]},
        {"template": "Topping", "name": "Berries", "position": [-90, 0], "components": [{"type": "Image"},
          {"type": "Animator"}, {"type": "Table4_BlueBerries", "isClickable": true, "byDefaultUnlock": true,
           "itemManager": "/Kitchen/ItemManager", "itemUpgradeRaw": ["berries_0", "berries_1", "berries_2"],
           "itemUpgradeInPlate": ["berries_in_plate_0", "berries_in_plate_1", "berries_in_plate_2"]}]},
        {"template": "Topping", "name": "Strawberry", "position": [90, 0], "components": [{"type": "Image"},
          {"type": "Animator"}, {"type": "Table4_Strawberry", "isClickable": true, "byDefaultUnlock": true,
           "itemManager": "/Kitchen/ItemManager", "itemUpgradeRaw": ["straw_0", "straw_1", "straw_2"],
           "itemUpgradeInPlate": ["straw_in_plate_0", "straw_in_plate_1", "straw_in_plate_2"]}]},
        {"template": "Topping", "name": "Chocolate", "position": [270, 0], "components": [{"type": "Image"},
          {"type": "Animator"}, {"type": "Table4_Choclate", "isClickable": true, "byDefaultUnlock": true,
           "itemManager": "/Kitchen/ItemManager", "itemUpgradeRaw": ["choco_0", "choco_1", "choco_2"],
           "itemUpgradeInPlate": ["choco_in_plate_0", "choco_in_plate_1", "choco_in_plate_2"]}]},
        {"template": "Topping", "name": "Jam", "position": [450, 0], "components": [{"type": "Image"},
          {"type": "Animator"}, {"type": "Table4_YellowJam", "isClickable": true, "byDefaultUnlock": true,
           "itemManager": "/Kitchen/ItemManager", "itemUpgradeRaw": ["jam_0", "jam_1", "jam_2"],
           "itemUpgradeInPlate": ["jam_in_plate_0", "jam_in_plate_1", "jam_in_plate_2"]}]}]},
      {"name": "CoffeeMachine", "position": [0, 400], "components": [{"type": "Image"},
        {"type": "Table4_CoffeeMaker", "makerManager": "/Kitchen/Makers", "readyToServeItem": "Cup",
         "timer": "Timer", "poringImages": "Stream", "upgradeImage": ["machine_0", "machine_1", "machine_2"],
         "spriteOfPouring": ["pour_a", "pour_b"], "spriteOf0Pouring": ["pour0_a", "pour0_b"],
         "spriteOf1Pouring": ["pour1_a", "pour1_b"], "spriteOf2Pouring": ["pour2_a", "pour2_b"]}],
       "children": [
        {"name": "Cup", "components": [{"type": "Image"}, {"type": "Animator"},
          {"type": "Table4_Coffee", "table": "/Kitchen/Table", "maker": "/Kitchen/CoffeeMachine",
           "upgradeImages": ["cup_0", "cup_1", "cup_2"], "upgradeTableImages": ["served_0", "served_1", "served_2"],
           "fillImages": ["fill_0", "fill_1", "fill_2"]}],
         "children": [{"name": "Fill", "components": [{"type": "Image", "fillAmount": 0}]}]},
        {"name": "Timer", "active": false, "components": [{"type": "Image"}],
         "children": [{"name": "Fill", "components": [{"type": "Image"}]}]},
        {"name": "Stream", "active": false, "components": [{"type": "Image", "raycastTarget": false}]}]},
      {"name": "HolderA", "position": [-200, 200], "components": [{"type": "Image", "enabled": false},
        {"type": "Tabl4_CoffeeHolder", "reachingTime": 0.2, "isLocked": true,
         "positionOfItem": ["Approach", "Rest"]}],
       "children": [{"name": "Approach", "position": [0, 60]}, {"name": "Rest"}]},
      {"name": "HolderB", "position": [200, 200], "components": [{"type": "Image", "enabled": false},
        {"type": "Tabl4_CoffeeHolder", "reachingTime": 0.2, "isLocked": true, "unlockNumber": 2,
         "positionOfItem": ["Approach", "Rest"]}],
       "children": [{"name": "Approach", "position": [0, 60]}, {"name": "Rest"}]}
    ]},
    {"name": "Tutorial", "components": [{"type": "RecordingTutorial4", "bgForTutorial": "Backdrop",
      "dialogueBar": "Bar", "textOfCharecter": "Bar", "hand": "Hand", "dialogueBarPositions": ["Rest0", "Rest1", "Shown"],
      "objectsForTutorial": ["/Kitchen/Shelf/Egg", "/Kitchen/StoveA", "/Kitchen/StandA/Plate", "/Kitchen/Shelf/Bread",
        "/Kitchen/HolderA", "/Kitchen/Shelf/Berries", "/Kitchen/Shelf/Chocolate", "/Kitchen/Shelf/Jam"]}],
     "children": [{"name": "Backdrop", "active": false}, {"name": "Bar", "active": false, "components": [{"type": "Text"}]},
       {"name": "Hand", "active": false}, {"name": "Rest0"}, {"name": "Rest1"}, {"name": "Shown"}]}
  ]
})"_json;
  // The reference is to the function's static, so it stays valid between kitchens and costs no
  // copy of the tree.
  return scene;
}

// The kitchen of one level: preferences are set before the scene loads (the coffee machine starts
// on its first frame), the level is set on the economy and the controller, then the upgrade pass.
struct Table4Kitchen : testsupport::RestaurantKitchen<TestTable4, RecordingTutorial4> {
  // The station pointers are borrowed from the loaded scene and must not be deleted or kept beyond
  // it. Stove A comes first in the manager's list, so a single egg lands there and stove B matters
  // once A is taken.
  Table4_EggStove* stoveA = nullptr;
  Table4_EggStove* stoveB = nullptr;
  // These point at the Plate child, not at the stand around it. A locked plate is still found and
  // can be read while its stand is inactive, so tests check isLocked here and look up the stand
  // separately for its active state.
  Table4_EggPlate* plateA = nullptr;
  Table4_EggPlate* plateB = nullptr;
  // The machine's own Cup child is part of the machine. Finished cups are counted under the
  // holders, so a search from the machine would not tell how many were served.
  Table4_CoffeeMaker* machine = nullptr;
  Tabl4_CoffeeHolder* holderA = nullptr;
  // Holder B carries unlockNumber 2, where stove B and plate B carry 1. A test that needs both
  // holders stores a coffee machine upgrade of 2, as the last row of UpgradeCounts does.
  Tabl4_CoffeeHolder* holderB = nullptr;

  // Loads the kitchen playing `level`, after `prefs` were stored.
  void open(int level, const testsupport::Prefs& prefs = {}) {
    // `level` is the level being played and is separate from the stored levelNumber preference,
    // which counts completed levels. SecondStoveLock stores 1 and opens level 2; a test that
    // depends on both has to keep them in step itself.
    openKitchen(kitchenScene(), level, prefs);
    // A fatal assertion leaves just the function it sits in, so a failed load would otherwise
    // carry on here and look up objects in a scene that is not there. After this return the
    // station pointers are still null.
    if (HasFatalFailure()) return;
    // The lookups have to follow the load, since the components do not exist before it. The paths
    // repeat names from kitchenScene, and the compiler cannot check them: renaming an object there
    // means changing it here and in the tests that spell out the path.
    stoveA = t.component<Table4_EggStove>("/Kitchen/StoveA");
    stoveB = t.component<Table4_EggStove>("/Kitchen/StoveB");
    plateA = t.component<Table4_EggPlate>("/Kitchen/StandA/Plate");
    plateB = t.component<Table4_EggPlate>("/Kitchen/StandB/Plate");
    machine = t.component<Table4_CoffeeMaker>("/Kitchen/CoffeeMachine");
    holderA = t.component<Tabl4_CoffeeHolder>("/Kitchen/HolderA");
    holderB = t.component<Tabl4_CoffeeHolder>("/Kitchen/HolderB");
  }

  // A raw tap on the shelf egg, then the egg animation: the copy lies on its stove afterwards.
  void tapEggAndWaitForTheStove() {
    // Nothing here checks that a stove took the egg. A caller that needs to know looks at
    // itemOnStove afterwards, as plateAnEgg does.
    t.tap("/Kitchen/Shelf/Egg");
    // The stove holds no egg while the animation plays, so this time must pass before itemOnStove
    // is read. SecondStoveLock uses the same 1.05 after two quick taps.
    t.advanceGame(1.05);
  }

  // Cooks an egg on the first free stove and lays it on the first free plate.
  void plateAnEgg() {
    // Needs a free, unlocked stove and a free plate. Tests that plate two eggs call this twice,
    // and the second call can reuse stove A because the first egg has left it for its plate.
    tapEggAndWaitForTheStove();
    // Cooking time on top of the 1.05 of the animation, so the egg is tapped 6.45 after it was
    // taken from the shelf. A shorter wait would leave hasDoneCook false and end in the failure
    // below.
    t.advanceGame(5.4);
    // Stove A is looked at first, the order in which the manager lists them. With eggs cooked on
    // both, this call plates the one on A and leaves the other for a later call.
    for (Table4_EggStove* stove : {stoveA, stoveB}) {
      // The egg is tested before its cooking state, so an empty or locked stove is passed over and
      // the tap below has an object to hit. An egg that is still raw is passed over as well.
      if (stove->itemOnStove && stove->hasDoneCook) {
        // The egg on the stove is a copy made during play, so the scene data has no path for it
        // and the tap goes to the object itself. The plate holds the egg as soon as the tap
        // returns: tests read isMainItemPlaced without advancing time.
        tapObject(stove->itemOnStove.get());
        // One egg per call; going on would tap a cooked egg on stove B too and fill a second
        // plate.
        return;
      }
    }
    // This failure is not fatal, so the test carries on with an empty plate and its later
    // expectations are likely to fail too. The first message is the one to read.
    ADD_FAILURE() << "no cooked egg to plate";
  }

  // The backdrop starts inactive in the scene, so it being active stands for a hint on screen.
  // This is the object's own flag and ignores its parents.
  bool hintShows() const { return t.find("/Tutorial/Backdrop")->activeSelf(); }
  // Returns the text of the bar whether or not it is on screen, so it cannot prove that a hint is
  // showing; use hintShows for that.
  std::string hintText() const { return t.component<engine::Text>("/Tutorial/Bar")->text(); }
};

}  // namespace table4_test
