/*
 * Builds a complete level in memory and hands tests typed pointers into it. The scene is written
 * as JSON whose components find each other by object path, so names and paths have to agree across
 * the builder functions. Kitchen copies a Job into the economy, loads that scene, attaches the
 * recorders and leaves the first frame to the test. From there a test steps game time, offers
 * dishes through the table and reads results from component fields, dialogue visibility,
 * preferences and the shared call log.
 */
#pragma once

// A small kitchen for driving the level flow: the level controller, a customer queue with its
// pool and seats, the in-level interface with its widgets and level-end screens, the booster bar,
// the cupcake tray and recording stand-ins for the station managers and the tutorial. The job is
// set on the economy directly, as the level map would have selected it.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/AchievmentAndMissionHandler.h"
#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "kitchen/Combo.h"
#include "kitchen/CupCakes.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerStayPosition.h"
#include "kitchen/GameComplete.h"
#include "kitchen/ItemManager.h"
#include "kitchen/MakerManager.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/PlateManager.h"
#include "kitchen/PowerUp.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "tests/support/KitchenServices.h"
#include "tests/support/RecordingTutorial.h"

namespace kitchen_level {

using nlohmann::json;
using Calls = std::vector<std::string>;

// What the level map would have selected.
struct Job {
  // Differs from the default tutorial level, 11, so a default job opens with the ordinary wave of
  // customers.
  int level = 20;
  int job = 0;  // 0 to 2
  // Zero makes the level count customers; a positive value makes it a timer level, and the clock
  // then starts from this number instead of the customer count.
  int time = 0;
  int coins = 10;
  int dishes = 0;
  int thumbs = 0;
  int keys = 1;
  // A one-dish customer gets a third of this as patience, so 300 means 100 seconds and nobody
  // turns angry in a short test. Tests about anger lower it: 12 leaves 4 seconds.
  int customerTime = 300;
  // The number that setSideTargetStatus must receive to break the target. With 2 here, a call with
  // 3 changes nothing.
  int sideTarget = 0;
  int gp = 0;
  // Positions in the table's station list, counted from zero. Numbers outside the list are
  // skipped: with three stations, {2, 7, -1, 0} shows only Station2 and Station0.
  std::vector<int> unlockItems;
  // One inner list per customer, one id per dish. The length of the outer list also becomes the
  // customer count of the level.
  std::vector<std::vector<std::string>> orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}};
};

// A job with these targets (and the defaults otherwise).
inline Job targets(int coins, int dishes = 0, int thumbs = 0, int time = 0) {
  // The level's task is the first positive target in the order coins, dishes, thumbs. To test
  // dishes, pass zero coins: targets(0, 4, 2) is a dishes level, while targets(50, 4) is decided
  // by coins.
  Job job;
  job.coins = coins;
  job.dishes = dishes;
  job.thumbs = thumbs;
  job.time = time;
  return job;
}

// Station managers that only record what the controller asks of them.
struct CallLog {
  // All five recorders append to the same list, so a test can check the order of calls across
  // managers and not just within one.
  Calls calls;
};
class RecordingStoveManager : public StoveManager {
 public:
  // Has to point at a log before any override runs, because the overrides use it unchecked.
  // Kitchen sets it before it links the manager to the table.
  CallLog* log = nullptr;
  void noBurntPowerUp() override { log->calls.push_back("stoves: no burning"); }
  void activeInstantCooking() override { log->calls.push_back("stoves: instant cooking"); }
  void upgradeStoves() override { log->calls.push_back("upgradeStoves"); }
};
class RecordingItemManager : public ItemManager {
 public:
  CallLog* log = nullptr;
  // The two cooking calls differ only slightly in name, so each logs its own text and a test can
  // tell which one the controller used.
  void instantCookPowerUp() override { log->calls.push_back("items: instant cook"); }
  void activeInstantCooking() override { log->calls.push_back("items: instant cooking"); }
  void upgradeItems() override { log->calls.push_back("upgradeItems"); }
};
class RecordingPlateManager : public PlateManager {
 public:
  CallLog* log = nullptr;
  void upgradePlates() override { log->calls.push_back("upgradePlates"); }
};
class RecordingHolderManager : public ReadyToServeItemHolderManager {
 public:
  CallLog* log = nullptr;
  void upgradeHolders() override { log->calls.push_back("upgradeHolders"); }
};
class RecordingMakerManager : public MakerManager {
 public:
  CallLog* log = nullptr;
  void upgradeMakers() override { log->calls.push_back("upgradeMakers"); }
};

using testsupport::RecordingTutorial;

// A finished dish as a plate or machine would offer it.
class TestDish : public OrderServingScript {
 public:
  // Replaces the base reaction with a count, so a test can tell a tap that matched no order from
  // one that was ignored, which leaves this at zero.
  void increaseDoubleTapCounter() override { ++unmatchedTaps; }
  // The count is raised first because the dish then destroys its own object. Code that outlives
  // the serving should hold an engine::Ref, which turns false once the dish is gone.
  void onServingAction() override {
    ++servingActions;
    gameObject().destroy();
  }
  int unmatchedTaps = 0;
  int servingActions = 0;
};

// Builds one pooled customer, inactive, at the second of its two listed positions. The index
// decides the object name and isMan, which is true for even numbers.
inline json customerObject(int index) {
  json slots = json::array();
  for (int s = 0; s < 3; ++s) {
    json icons = json::array();
    for (int i = 0; i < 3; ++i) {
      // The JSON library reads a brace list as an object when every element is a two-item array
      // starting with a string, and as an array otherwise. The extra brace level around each
      // component keeps "components" an array of objects; dropping it changes the shape of the
      // scene.
      icons.push_back({{"name", "Icon" + std::to_string(i)},
                       {"active", false},
                       {"components", {{{"type", "Image"}}, {{"type", "IngridientName"}}}}});
    }
    icons.push_back({{"name", "Mark"}, {"active", false}, {"components", {{{"type", "Image"}}}}});
    // The slots sit side by side at x = -100, 0 and 100, matching ordersPositions in the customer
    // component below.
    slots.push_back({{"name", "Slot" + std::to_string(s)},
                     {"active", false},
                     {"position", {-100 + 100 * s, 0}},
                     {"children", icons}});
  }
  // Paths without a leading slash name the customer's own children, so the same block serves each
  // pooled customer. The queue is shared and is therefore given by its full path.
  json customer = {
      {"type", "Customer"},
      {"customerManager", "/Kitchen/Queue"},
      {"orderBox", "Box"},
      {"orders", {"Box/Slot0", "Box/Slot1", "Box/Slot2"}},
      {"coinsParticles", "Coins"},
      {"body", "Body"},
      {"positionsOfCustomer", {{900, 300}, {1300, 300}}},
      {"positionsOfMoveTargetImages", {{0, 0}, {0, 100}, {0, 200}}},
      {"textPositions", {{0, 150}, {0, 0}}},
      {"ordersPositions", {{-100, 0}, {0, 0}, {100, 0}}},
      {"patienceBar", "Frame/Bar"},
      {"targetedImage", "TaskIcon"},
      {"coinsText", "ComboText"},
      {"coinsCollectText", "PaidText"},
      {"patienceBars", {"bar/calm", "bar/angry"}},
      {"imagesOfTarget", {"task/coins", "task/dishes", "task/thumbs"}},
      {"bodySprites", {"customer/body"}},
      {"isMan", index % 2 == 0},
      {"scale", 1.0},
  };
  return {
      {"name", "Customer" + std::to_string(index)},
      {"active", false},
      {"position", {1300, 300}},
      {"components", {customer}},
      {"children",
       {{{"name", "Box"}, {"active", false}, {"children", slots}},
        {{"name", "Coins"}, {"active", false}},
        {{"name", "Body"},
         {"components", {{{"type", "Animator"}}}},
         {"children", {{{"name", "Shadow"}}, {{"name", "Picture"}, {"components", {{{"type", "Image"}}}}}}}},
        {{"name", "Frame"},
         {"active", false},
         {"children", {{{"name", "Bar"}, {"components", {{{"type", "Image"}}}}}}}},
        {{"name", "TaskIcon"}, {"active", false}, {"components", {{{"type", "Image"}}}}},
        {{"name", "ComboText"}, {"active", false}, {"components", {{{"type", "Text"}}}}},
        {{"name", "PaidText"}, {"active", false}, {"components", {{{"type", "Text"}}}}}}}};
}

struct KitchenOptions {
  // Tests that look through the pool use indices 0 to 3, so change this together with them.
  int customers = 4;
  int seats = 4;
  float walkIn = 0.5f;
  float walkOut = 0.5f;
  int tutorialLevel = 11;
  std::vector<int> unlockTutorialLevels = {};
  // At zero, a missed target brings up the continue offer. Tests pass 1 or 2 to make the level
  // fail without an offer.
  int warningDialogueCounter = 0;
  int stations = 3;
  int timeToAdd = 40;
};

// Fills the repeated lists first, each next to a list of matching paths, then places both in the
// tree. A renamed parent must be changed in the path strings as well.
inline json kitchenScene(const KitchenOptions& o) {
  json pool = json::array();
  json customers = json::array();
  for (int i = 0; i < o.customers; ++i) {
    customers.push_back(customerObject(i));
    pool.push_back("/Kitchen/Pool/Customer" + std::to_string(i));
  }
  json seats = json::array();
  json seatLinks = json::array();
  for (int i = 0; i < o.seats; ++i) {
    // Seats are 200 apart starting at x = -300, so the default four stand at -300, -100, 100 and
    // 300.
    seats.push_back({{"name", "Seat" + std::to_string(i)},
                     {"position", {-300 + 200 * i, 300}},
                     {"components",
                      {{{"type", "CustomerStayPosition"},
                        {"customerManager", "/Kitchen/Queue"},
                        {"timeToReachPosition", o.walkIn},
                        {"timeToOutPosition", o.walkOut}}}}});
    seatLinks.push_back("/Kitchen/Seats/Seat" + std::to_string(i));
  }
  json stations = json::array();
  json stationLinks = json::array();
  for (int i = 0; i < o.stations; ++i) {
    // Stations start inactive, so one that is visible later was switched on by the level. Their
    // order here gives the numbers used in Job::unlockItems.
    stations.push_back({{"name", "Station" + std::to_string(i)}, {"active", false}});
    stationLinks.push_back("/Kitchen/Stations/Station" + std::to_string(i));
  }
  json boosterIcons = json::array();
  for (int i = 0; i < 4; ++i) {
    boosterIcons.push_back({{"name", "Booster" + std::to_string(i)},
                            {"active", false},
                            {"position", {0, -200}},
                            {"components", {{{"type", "Image"}}}}});
  }
  // These two are bare position markers for the booster bar. They share a parent with the icons
  // but stay out of powerUpImages.
  boosterIcons.push_back({{"name", "Slot0"}, {"position", {-400, 800}}});
  boosterIcons.push_back({{"name", "Slot1"}, {"position", {-300, 800}}});

  json table = {{"type", "Table"},
                {"customerManager", "/Kitchen/Queue"},
                {"uiManager", "/Canvas/UI"},
                {"powerUps", "/Canvas/HUD/Boosters"},
                {"unlockItemsbyLevel", stationLinks},
                {"tutorialLevel", o.tutorialLevel},
                {"unlockItemTutorialLevels", o.unlockTutorialLevels}};

  // Each dialogue is inactive and also sits under an inactive overlay, so it counts as shown only
  // after both have been switched on. The clock, combo and booster bar are children of HUD, so
  // hiding HUD hides them too.
  return {
      {"objects",
       {{{"name", "Kitchen"},
         {"children",
          {{{"name", "Table"}, {"components", {table}}},
           {{"name", "Queue"},
            {"components",
             {{{"type", "CustomerManager"},
               {"table", "/Kitchen/Table"},
               {"customer", pool},
               {"customerStayPosition", seatLinks}}}}},
           {{"name", "Pool"}, {"children", customers}},
           {{"name", "Seats"}, {"children", seats}},
           {{"name", "Stations"}, {"children", stations}},
           {{"name", "Tray"},
            {"position", {300, -500}},
            {"components",
             {{{"type", "Image"}, {"sprite", "kitchen/cupcakes"}},
              {{"type", "CupCakes"},
               {"gameManager", "/Kitchen/Table"},
               {"parent", "/Kitchen"},
               {"cupcakeText", "/Kitchen/Tray/Count"}}}},
            {"children", {{{"name", "Count"}, {"components", {{{"type", "Text"}, {"text", "?"}}}}}}}},
           {{"name", "TutorialTargets"},
            {"children",
             {{{"name", "Steak"}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Plate"}, {"components", {{{"type", "Image"}}}}}}}}}}},
        {{"name", "Canvas"},
         {"children",
          {{{"name", "HUD"},
            {"children",
             {{{"name", "Top"},
               {"children",
                {{{"name", "Clock"},
                  {"components",
                   {{{"type", "TimerOrCustomer"},
                     {"uiManager", "/Canvas/UI"},
                     {"timeToAdd", o.timeToAdd},
                     {"textOfTask", "/Canvas/HUD/Top/Clock"}},
                    {{"type", "Text"}}}}},
                 {{"name", "Target"}, {"components", {{{"type", "TargetedScript"}}}}}}}},
              {{"name", "Combo"},
               {"components",
                {{{"type", "Combo"},
                  {"uiManager", "/Canvas/UI"},
                  {"comboTimer", 3.0},
                  {"animateCircle", "/Canvas/HUD/Combo/Circle"},
                  {"comboCounterImages",
                   {"/Canvas/HUD/Combo/Step0", "/Canvas/HUD/Combo/Step1", "/Canvas/HUD/Combo/Step2",
                    "/Canvas/HUD/Combo/Step3", "/Canvas/HUD/Combo/Step4"}}}}},
               {"children",
                {{{"name", "Circle"}, {"components", {{{"type", "Image"}}}}},
                 {{"name", "Step0"}, {"components", {{{"type", "Image"}}}}},
                 {{"name", "Step1"}, {"components", {{{"type", "Image"}}}}},
                 {{"name", "Step2"}, {"components", {{{"type", "Image"}}}}},
                 {{"name", "Step3"}, {"components", {{{"type", "Image"}}}}},
                 {{"name", "Step4"}, {"components", {{{"type", "Image"}}}}}}}},
              {{"name", "Boosters"},
               {"components",
                {{{"type", "PowerUp"},
                  {"table", "/Kitchen/Table"},
                  {"positions", {"/Canvas/HUD/Boosters/Slot0", "/Canvas/HUD/Boosters/Slot1"}},
                  {"powerUpImages",
                   {"/Canvas/HUD/Boosters/Booster0", "/Canvas/HUD/Boosters/Booster1",
                    "/Canvas/HUD/Boosters/Booster2", "/Canvas/HUD/Boosters/Booster3"}}}}},
               {"children", boosterIcons}}}}},
           {{"name", "UI"},
            {"components",
             {{{"type", "UiMAnager"},
               {"table", "/Kitchen/Table"},
               {"gamePlayUI", "/Canvas/HUD"},
               {"warningDialogue", "/Canvas/WarningOverlay/Warning"},
               {"rateDialogue", "/Canvas/RateOverlay/Rate"},
               {"timerOrCustomer", "/Canvas/HUD/Top/Clock"},
               {"targetedScript", "/Canvas/HUD/Top/Target"},
               {"combo", "/Canvas/HUD/Combo"},
               {"gameComplete", "/Canvas/End"},
               {"warningDialogueCounter", o.warningDialogueCounter}}}}},
           {{"name", "End"},
            {"components",
             {{{"type", "GameComplete"},
               {"table", "/Kitchen/Table"},
               {"levelCompleteDialogue", "/Canvas/CompleteOverlay/Complete"},
               {"levelFailDialogue", "/Canvas/FailOverlay/Fail"}}}}},
           {{"name", "WarningOverlay"},
            {"active", false},
            {"children", {{{"name", "Warning"}, {"active", false}, {"children", {{{"name", "Controls"}}}}}}}},
           {{"name", "RateOverlay"},
            {"active", false},
            {"children", {{{"name", "Rate"}, {"active", false}}}}},
           {{"name", "CompleteOverlay"},
            {"active", false},
            {"children", {{{"name", "Complete"}, {"active", false}}}}},
           {{"name", "FailOverlay"},
            {"active", false},
            {"children", {{{"name", "Fail"}, {"active", false}}}}}}}}}}};
}

// The kitchen, its run-long services and helpers to play it.
class Kitchen {
 public:
  // The world and the services already exist here, since members are built before the body runs.
  // Checks use EXPECT because gtest's fatal assertions return from the function, which a
  // constructor does not allow.
  explicit Kitchen(const Job& job, KitchenOptions options = {}) {
    engine::World& w = t.world();
    economy = services.economy;
    t.advanceFrames(1);
    // The economy is a process-wide singleton: one kitchen at a time.
    EXPECT_EQ(GameEconomy::instance.get(), economy) << "another kitchen is still alive";
    // Written before the scene loads, so components that read the economy when the level opens
    // find this job's targets.
    select(job);

    EXPECT_TRUE(t.loadSceneJson(kitchenScene(options))) << "the fixture kitchen should load";
    table = t.component<Table>("/Kitchen/Table");
    queue = t.component<CustomerManager>("/Kitchen/Queue");
    ui = t.component<UiMAnager>("/Canvas/UI");
    clock = t.component<TimerOrCustomer>("/Canvas/HUD/Top/Clock");
    combo = t.component<Combo>("/Canvas/HUD/Combo");
    boosters = t.component<PowerUp>("/Canvas/HUD/Boosters");
    tray = t.component<CupCakes>("/Kitchen/Tray");

    // The recorders are added in code because the table needs these test classes in place of the
    // real managers. One object carries all five.
    engine::GameObject& managers = w.createObject("Managers", t.find("/Kitchen"));
    auto& stoves = managers.addComponent<RecordingStoveManager>();
    auto& items = managers.addComponent<RecordingItemManager>();
    auto& plates = managers.addComponent<RecordingPlateManager>();
    auto& holders = managers.addComponent<RecordingHolderManager>();
    auto& makers = managers.addComponent<RecordingMakerManager>();
    stoves.log = items.log = plates.log = holders.log = makers.log = &stations;
    // No frame runs between loading the scene and setting these links, so the table's opening
    // calls reach the recorders. Stepping a frame earlier would lose that.
    table->stoveManager = &stoves;
    table->itemManager = &items;
    table->plateManager = &plates;
    table->readyToServeItemHolderManager = &holders;
    table->makerManager = &makers;

    tutorial = &w.createObject("Tutorial", t.find("/Kitchen")).addComponent<RecordingTutorial>();
    // Both targets carry an Image, whose raycastTarget tells a test whether the tutorial is
    // blocking taps on it.
    tutorial->objectsForTutorial = {t.find("/Kitchen/TutorialTargets/Steak"),
                                    t.find("/Kitchen/TutorialTargets/Plate")};
    // A known starting value: a failed level takes one, so tests expect 4 after a failure and 5
    // otherwise.
    prefs().setInt(GameConstants::totalEnergy, 5);
  }

  void select(const Job& job) {
    economy->levelNumber = job.level;
    economy->subLevelNumber = job.job;
    economy->targetTime = job.time;
    economy->targetCoins = job.coins;
    economy->targetDishes = job.dishes;
    economy->targetThumbsUp = job.thumbs;
    economy->targetKeys = job.keys;
    economy->targetCustomerTime = job.customerTime;
    economy->sideTarget = job.sideTarget;
    economy->gpNumber = job.gp;
    economy->unlockItemNumbers = job.unlockItems;
    // Cleared first, so selecting again replaces the earlier orders instead of adding to them.
    economy->levelDataList.clear();
    for (const auto& order : job.orders) {
      // Each order is copied into its own shared, constant list, so changing the Job afterwards
      // does not alter the level.
      economy->levelDataList.push_back(std::make_shared<const std::vector<std::string>>(order));
    }
    // Derived from the orders so that the two cannot disagree: the default job gives 3.
    economy->totalCustomerOfLevel = static_cast<int>(job.orders.size());
  }

  engine::PreferenceStore& prefs() { return t.prefs(); }
  // The index is the place in the pool, not the order of sending. To find the first customer sent,
  // search for Customer_Number 1.
  Customer* customer(int index) const {
    return t.component<Customer>("/Kitchen/Pool/Customer" + std::to_string(index));
  }
  // Customers sent so far.
  int sent() const { return queue->Customer_Count_For_Level - 1; }
  const Calls& events() const { return services.analytics->events; }

  // Serves every open slot of every waiting customer with a fresh dish of that id.
  int serveAll(int price = 5) {
    int served = 0;
    // A copy, so the loop stays valid if serving changes the queue's own list.
    const auto waiting = queue->customerOnTableList;
    for (const auto& c : waiting) {
      // Empty references and customers who are not waiting for food are passed over.
      if (!c || !c->isWaiting) continue;
      for (const auto& id : c->orderID) {
        // A served slot keeps its place in the list and has its id replaced by this text, so
        // {"T1_A1", "Order Served"} needs one more dish.
        if (id == "Order Served") continue;
        tap(id, price);
        // Counts dishes offered; whether the table accepted them is not checked here.
        ++served;
      }
    }
    return served;
  }
  // Offers one dish of this id to the customers, as a tap on a finished plate does.
  TestDish& tap(const std::string& id, int price = 5) {
    auto& dish = t.world().createObject("Dish " + id, t.find("/Kitchen")).addComponent<TestDish>();
    // Copied before the tap because serveAll passes a reference to the customer's own order entry,
    // which is overwritten once that order is served.
    dish.idOfProduct = id;
    dish.priceOfServingItem = price;
    table->clickedOnItemForServing(&dish.gameObject());
    return dish;
  }

  // Runs game time, serving every order as soon as it shows.
  void playServing(double seconds, int price = 5) {
    const double end = t.world().time().time() + seconds;
    // Game time stands still at time scale zero, so without the second condition the loop would
    // never end once a level-end screen has paused the game.
    while (t.world().time().time() < end && t.world().timeScale() > 0.0f) {
      serveAll(price);
      // Short steps mean that an order waits about a tenth of a second at most before it is
      // served.
      t.advanceGame(0.1);
    }
  }

  bool shown(const std::string& path) const {
    const engine::GameObject* o = t.find(path);
    // A path that matches no object also gives false, so a mistyped path looks just like a hidden
    // object.
    return o && o->activeInHierarchy();
  }
  bool completedShown() const { return shown("/Canvas/CompleteOverlay/Complete"); }
  bool failedShown() const { return shown("/Canvas/FailOverlay/Fail"); }
  bool offerShown() const { return shown("/Canvas/WarningOverlay/Warning"); }
  bool rateShown() const { return shown("/Canvas/RateOverlay/Rate"); }
  int energy() { return prefs().getInt(GameConstants::totalEnergy, 0); }
  int bankedCoins() { return prefs().getInt(GameConstants::totalCoins, 0); }

  // Must stay declared before the services, which are built from it and, in reverse order,
  // destroyed before it.
  engine::testing::TestWorld t;
  testsupport::KitchenServices services{t, {.dishes = true, .achievements = true}};
  GameEconomy* economy = nullptr;
  // This and the component pointers below are filled in by the constructor and do not own
  // anything; the objects belong to the world in t.
  Table* table = nullptr;
  CustomerManager* queue = nullptr;
  UiMAnager* ui = nullptr;
  TimerOrCustomer* clock = nullptr;
  Combo* combo = nullptr;
  PowerUp* boosters = nullptr;
  CupCakes* tray = nullptr;
  RecordingTutorial* tutorial = nullptr;
  // The recorders keep the address of this member, so a Kitchen has to stay where it was built.
  CallLog stations;
};

}  // namespace kitchen_level
