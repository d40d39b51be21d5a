/*
 * Builds a whole kitchen scene as JSON, writes it to a temporary assets folder and runs it in a
 * test world, so tests play through the same scene loader as the game. Small helpers make objects
 * and components, larger ones assemble the display, dialogs, level end and tutorial, and
 * kitchenScene() joins them. Components find each other through path strings, so an object's name,
 * the references to it and the paths used in tests have to change together. The constructor
 * prepares assets, world and services in that order. play() then fills the economy before it loads
 * the scene, because the level starts in the scene's first frame.
 */
#include "KitchenUiFixture.h"

#include <algorithm>
#include <fstream>

#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/TextResources.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Text.h"
#include "kitchen/GameComplete.h"
#include "kitchen/Shop.h"
#include "kitchen/Table.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "tests/support/KitchenServices.h"

namespace kitchen_ui {

using nlohmann::json;

namespace {

// A brace list made up of pairs that each begin with a string becomes a JSON object; other lists
// become arrays. That is why components and children are passed through json::array, which keeps
// even a single entry a list. No "active" key is written here; inactive() adds it where an object
// must start switched off.
json object(const std::string& name, json components = json::array(), json children = json::array()) {
  return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// Works on its own copy, so the caller's object keeps its state. Only this object is marked: its
// children stay as they were and are hidden through their parent.
json inactive(json o) {
  o["active"] = false;
  return o;
}

json text(const std::string& value = "") { return {{"type", "Text"}, {"text", value}}; }

json image() { return {{"type", "Image"}}; }

// Describes one click call. The target is a path and a component type joined by "#", and the
// argument is a string even for numbers, as in the shop's "30". It stays empty for methods called
// without one.
json button(const std::string& target, const std::string& method, const std::string& argument = "") {
  return {{"type", "Button"},
          {"onClick",
           {{"calls", json::array({{{"target", target}, {"method", method}, {"argument", argument}}})}}}};
}

// A leading slash makes a path start at the scene root, so these three work from a button at any
// depth. References without the slash start at the object that holds the component, as
// "Total#Text" does inside Target.
const std::string kUi = "/Canvas#UiMAnager";
const std::string kEnd = "/Canvas/LevelEnd#GameComplete";
const std::string kShop = "/Canvas/ShopOverlay/Shop#Shop";

// The order of the sprite lists carries meaning: side target 1 is shown with "side/angry", the
// second entry. The lists for target icons and side targets are repeated in levelEnd() and have to
// keep the same order there. The fill bar starts at 0 and the three combo steps start with their
// images disabled while their objects stay active, so a test can tell when the game changes them.
json hud() {
  return object(
      "HUD", json::array(),
      json::array({
          object("TopBar", json::array(),
                 json::array({object("Gems", json::array({text()})), object("HiddenAtSuccess")})),
          object("Coins", json::array({text()})),
          object("Target",
                 json::array({{{"type", "TargetedScript"},
                               {"targetTotalText", "Total#Text"},
                               {"targetCurrentText", "Current#Text"},
                               {"targetedIcon", "Icon#Image"},
                               {"sideTargetImage", "Side#Image"},
                               {"targetIconSprite", {"task/coins", "task/dishes", "task/thumbs"}},
                               {"sideTargetSprites", {"side/none", "side/angry", "side/burn", "side/bin"}},
                               {"fillBar", "Fill#Image"}}}),
                 json::array({object("Icon", json::array({image()})), object("Total", json::array({text()})),
                              object("Current", json::array({text()})),
                              object("Fill", json::array({{{"type", "Image"}, {"fillAmount", 0.0}}})),
                              object("Side", json::array({image()}))})),
          object(
              "Clock",
              json::array({{{"type", "TimerOrCustomer"},
                            {"uiManager", kUi},
                            {"textOfTask", "Count#Text"},
                            {"customerOfTimer", "Icon#Image"},
                            {"customerOrTimerSprite", {"hud/clock", "hud/customers"}},
                            {"timeToAdd", 40}}}),
              json::array({object("Icon", json::array({image()})), object("Count", json::array({text()}))})),
          object("Combo",
                 json::array({{{"type", "Combo"},
                               {"uiManager", kUi},
                               {"comboTimer", 5.0},
                               {"animateCircle", "Circle#Image"},
                               {"comboCounterImages", {"Step1#Image", "Step2#Image", "Step3#Image"}}}}),
                 json::array({object("Circle", json::array({image()})),
                              object("Step1", json::array({{{"type", "Image"}, {"enabled", false}}})),
                              object("Step2", json::array({{{"type", "Image"}, {"enabled", false}}})),
                              object("Step3", json::array({{{"type", "Image"}, {"enabled", false}}}))})),
          object("PauseButton", json::array({image(), button(kUi, "clickOnPauseButton")})),
      }));
}

// Wraps a dialog in a parent named after it, so "Pause" becomes PauseOverlay/Pause. Both levels
// start inactive, and a button inside can be reached only after both have been switched on. The
// name given here and the dialog's own name must agree with the paths used by the controller and
// the tests.
json overlay(const std::string& name, json dialog) {
  return inactive(object(name + "Overlay", json::array(), json::array({inactive(std::move(dialog))})));
}

json dialogs() {
  json list = json::array();
  // Resume shares its method with Cancel in the energy dialog. Each passes the full path of its
  // own dialog as the argument, which is how one method can tell which of them to close. Renaming
  // a dialog means changing that argument too.
  list.push_back(overlay(
      "Pause", object("Pause", json::array(),
                      json::array({object("Level", json::array({text()})),
                                   object("Resume", json::array({button(kUi, "clickOnContineuButton",
                                                                        "/Canvas/PauseOverlay/Pause")})),
                                   object("Exit", json::array({button(kUi, "clickOnExitButton")})),
                                   object("Restart", json::array({button(kUi, "clickOnRestartButton")}))}))));
  list.push_back(overlay(
      "Energy",
      object("Energy", json::array(),
             json::array({object("Yes", json::array({button(kUi, "clickOnYesEnergyButton")})),
                          object("Cancel", json::array({button(kUi, "clickOnContineuButton",
                                                               "/Canvas/EnergyOverlay/Energy")}))}))));
  list.push_back(overlay(
      "Rate", object("Rate", json::array(),
                     json::array({object("Like", json::array({button(kUi, "clickOnLikeButton")})),
                                  object("DontLike", json::array({button(kUi, "clickOnDontLikeButton")})),
                                  object("NotNow", json::array({button(kUi, "clickOnNotNow")}))}))));
  // The warning has one more level than the other dialogs: its contents sit under Body, so a test
  // taps /Canvas/WarningOverlay/Warning/Body/No. Offer starts inactive, and its booster and buy
  // buttons stay hidden until it is switched on, even while the warning itself is open.
  json body = object(
      "Body", json::array(),
      json::array(
          {object("Inner"), object("Heading", json::array({text()})),
           object("Question", json::array({text()})), object("Picture", json::array({image()})),
           object("Price", json::array({text()})), object("Advert", json::array({button(kUi, "ShowAd")})),
           object("No", json::array({button(kUi, "clickOnNoButtonOdWarningDialogue")})),
           inactive(
               object("Offer", json::array(),
                      json::array(
                          {object("TimeBooster", json::array({button(kUi, "UseExtraTimeBooster")})),
                           object("CustomerBooster", json::array({button(kUi, "UseExtraCustomerBooster")})),
                           object("Buy", json::array({button(kUi, "clickOnBuyButtonOfWarningDialogue")}))}))),
           object("FreeOffer")}));
  list.push_back(overlay("Warning", object("Warning", json::array(), json::array({body}))));

  // The references here are relative to the shop object. The order of boostersText ties each label
  // to an index, so a new label belongs in the same place in the list as its booster. The panel
  // starts at x 600 and the curtains at -400 and 400, which gives the opening and closing moves a
  // distance to cover. The Gems page starts hidden beside the visible Panel.
  json shop = object(
      "Shop",
      json::array({{{"type", "Shop"},
                    {"table", "/Kitchen#Table1"},
                    {"gemsAndCoins", {"Frame/Pages/Panel", "Frame/Pages/Gems"}},
                    {"boostersText",
                     {"Labels/Instant#Text", "Labels/NoBurn#Text", "Labels/NoAngry#Text",
                      "Labels/Double#Text", "Labels/Customers#Text", "Labels/Time#Text"}},
                    {"Curtain_Left", "Curtain_Left"},
                    {"Curtain_Right", "Curtain_Right"},
                    {"particle", "Particle#ParticleEffect"}}}),
      json::array(
          {object(
               "Frame", json::array(),
               json::array({object("Tabs"), object("Pages", json::array(),
                                                   json::array({{{"name", "Panel"}, {"position", {600, 0}}},
                                                                inactive(object("Gems"))}))})),
           {{"name", "Curtain_Left"}, {"position", {-400, 0}}},
           {{"name", "Curtain_Right"}, {"position", {400, 0}}},
           object("Close", json::array({button(kShop, "closeAnimation")})),
           object("BuyTime", json::array({button(kShop, "buyExtrTime", "30")})),
           inactive(object("Particle", json::array({{{"type", "ParticleEffect"}}}))),
           object(
               "Labels", json::array(),
               json::array({object("Instant", json::array({text()})), object("NoBurn", json::array({text()})),
                            object("NoAngry", json::array({text()})), object("Double", json::array({text()})),
                            object("Customers", json::array({text()})),
                            object("Time", json::array({text()}))}))}));
  list.push_back(overlay("Shop", shop));

  // Builds a reward row that starts hidden, with its number in a child called Value. levelEnd()
  // refers to the row and to its Value separately, so the row can be shown after its text is set.
  auto row = [](const std::string& name) {
    return inactive(object(name, json::array(), json::array({object("Value", json::array({text()}))})));
  };
  // The rows, both next buttons and the stars start inactive, while Home is there from the moment
  // the dialog opens. NextPos has no component: it serves only as a position, 500 units below the
  // centre, for the level-end code to read.
  list.push_back(
      overlay("LevelComplete",
              object("LevelComplete", json::array(),
                     json::array({object("Level", json::array({text()})),
                                  row("CoinsRow"),
                                  row("GemsRow"),
                                  row("KeyRow"),
                                  row("ComboRow"),
                                  inactive(object("Next", json::array({button(kEnd, "clickOnNext")}))),
                                  inactive(object("DoubleCoins", json::array({button(kEnd, "DoubleCoins")}))),
                                  object("Home", json::array({button(kEnd, "clickOnHome")})),
                                  {{"name", "NextPos"}, {"position", {0, -500}}},
                                  inactive(object("Stars", json::array({{{"type", "ParticleEffect"}}})))}))));
  // SidePicture is an active object whose image is disabled. Tests must therefore ask the image
  // for enabled(); active() would be true for any open fail dialog, with or without a broken side
  // target.
  list.push_back(overlay(
      "LevelFail",
      object("LevelFail", json::array(),
             json::array({object("Level", json::array({text()})), object("Reached", json::array({text()})),
                          object("Target", json::array({text()})), object("Coins", json::array({text()})),
                          object("TaskPicture", json::array({image()})),
                          object("SidePicture", json::array({{{"type", "Image"}, {"enabled", false}}})),
                          object("Replay", json::array({button(kEnd, "clickOnReplay")})),
                          object("Home", json::array({button(kEnd, "clickOnHome")}))}))));
  // Loading is added directly, without the overlay wrapper, so its path is /Canvas/Loading and one
  // switch is enough to show it.
  list.push_back(
      inactive(object("Loading", json::array(),
                      json::array({object("Fill", json::array({{{"type", "Image"}, {"fillAmount", 0.0}}})),
                                   object("Tip", json::array({text()}))}))));
  // The hint is shown and hidden through its parent.
  list.push_back(inactive(object("TrashOverlay", json::array(), json::array({object("TrashHint")}))));
  // The same object is given to both the controller and the level end as noRewardPrefab, so its
  // path appears in two places.
  list.push_back(inactive(object("NoReward", json::array({text("No video available")}))));
  return list;
}

// The level end is a sibling of the dialogs it drives and stays active while they are hidden. Its
// references are therefore absolute. The reward rows are listed as coins, gems, key and combo, and
// the paired text lists put the complete dialog or the reached value first.
json levelEnd() {
  // Both prefixes end in a slash so that child names can be appended directly. For the dialogs
  // themselves substr() drops that last character, giving ".../LevelComplete" without an empty
  // final step in the path.
  const std::string lc = "/Canvas/LevelCompleteOverlay/LevelComplete/";
  const std::string lf = "/Canvas/LevelFailOverlay/LevelFail/";
  return object("LevelEnd",
                json::array({{{"type", "GameComplete"},
                              {"table", "/Kitchen#Table1"},
                              {"noRewardPrefab", "/Canvas/NoReward"},
                              {"levelCompleteDialogue", lc.substr(0, lc.size() - 1)},
                              {"levelFailDialogue", lf.substr(0, lf.size() - 1)},
                              {"combinationOfReward",
                               {lc + "CoinsRow", lc + "GemsRow", lc + "KeyRow", lc + "ComboRow"}},
                              {"nextButtons", {lc + "Next", lc + "DoubleCoins"}},
                              {"targetImageOnLevelFail", lf + "TaskPicture#Image"},
                              {"targetImageSprite", {"task/coins", "task/dishes", "task/thumbs"}},
                              {"sideTargetSprite", {"side/none", "side/angry", "side/burn", "side/bin"}},
                              {"sideTarget", lf + "SidePicture#Image"},
                              {"levelText", {lc + "Level#Text", lf + "Level#Text"}},
                              {"targetTextForLevelFail", {lf + "Reached#Text", lf + "Target#Text"}},
                              {"earnedCoinsOnLevelFail", lf + "Coins#Text"},
                              {"totalCoinsText", lc + "CoinsRow/Value#Text"},
                              {"gemsText", lc + "GemsRow/Value#Text"},
                              {"keyText", lc + "KeyRow/Value#Text"},
                              {"comboText", lc + "ComboRow/Value#Text"},
                              {"starsParticles", {lc + "Stars#ParticleEffect"}},
                              {"nextButtonPos", lc + "NextPos"}}}));
}

// Targets are used by index, so the links must be added in the same order as the objects. The
// hand, the text bar and the background start hidden. The bar's two resting places lie at x -1500
// and 1500, on either side of the shown position at 0.
json tutorialObject() {
  json targets = json::array();
  json links = json::array();
  for (int i = 0; i < 23; ++i) {
    // Target 13 keeps a special name, spaces included, while the others are T0 to T22. The name
    // goes into both the object and its link, so the two cannot drift apart.
    const std::string name = i == 13 ? "UseForSidetutprial Spot" : "T" + std::to_string(i);
    // The targets stand 40 units apart, from x -500 for the first to 380 for the last (-500 + 40 *
    // 22). No two share a position, so a test can recognise a target by where the hand points.
    targets.push_back(
        {{"name", name}, {"position", {-500 + 40 * i, -300}}, {"components", json::array({image()})}});
    links.push_back("Targets/" + name);
  }
  return object("Tutorial",
                json::array({{{"type", "Tutorial"},
                              {"hand", "Hand"},
                              {"objectsForTutorial", links},
                              {"dialogueBar", "Bar"},
                              {"textOfCharecter", "Bar/Text#Text"},
                              {"dialogueBarPositions", {"BarRest0", "BarRest1", "BarShown"}},
                              {"bgForTutorial", "Bg"},
                              {"handOffsetY", 80.0}}}),
                json::array({inactive(object("Hand", json::array({image()}))),
                             inactive(object("Bar", json::array(),
                                             json::array({object("Text", json::array({text()}))}))),
                             {{"name", "BarRest0"}, {"position", {-1500, 600}}},
                             {{"name", "BarRest1"}, {"position", {1500, 600}}},
                             {{"name", "BarShown"}, {"position", {0, 600}}},
                             inactive(object("Bg")),
                             object("Targets", json::array(), targets)}));
}

}  // namespace

// The controller's references are relative to Canvas, except for the table, which is a separate
// root object. Each name used here has to exist among the children added by hud(), dialogs() and
// levelEnd().
json KitchenUi::kitchenScene() {
  json canvas = object("Canvas",
                       json::array({{{"type", "UiMAnager"},
                                     {"table", "/Kitchen#Table1"},
                                     {"gamePlayUI", "HUD"},
                                     {"pauseDialogue", "PauseOverlay/Pause"},
                                     {"energyDialogue", "EnergyOverlay/Energy"},
                                     {"rateDialogue", "RateOverlay/Rate"},
                                     {"shopDialogue", "ShopOverlay/Shop"},
                                     {"loading", "Loading"},
                                     {"fillLoadingImage", "Loading/Fill#Image"},
                                     {"tips", {"Serve fast.", "Combos pay."}},
                                     {"tipsText", "Loading/Tip#Text"},
                                     {"levelNumberOnPauseDialogue", "PauseOverlay/Pause/Level#Text"},
                                     {"textForGems", "HUD/TopBar/Gems#Text"},
                                     {"textForCoins", "HUD/Coins#Text"},
                                     {"targetedScript", "HUD/Target#TargetedScript"},
                                     {"timerOrCustomer", "HUD/Clock#TimerOrCustomer"},
                                     {"combo", "HUD/Combo#Combo"},
                                     {"gameComplete", "LevelEnd#GameComplete"},
                                     {"trash_tutorial", "TrashOverlay/TrashHint"},
                                     {"warningDialogue", "WarningOverlay/Warning"},
                                     {"warningHeading", "WarningOverlay/Warning/Body/Heading#Text"},
                                     {"warningdialogueText", "WarningOverlay/Warning/Body/Question#Text"},
                                     {"imageOfAlertDialogue", "WarningOverlay/Warning/Body/Picture#Image"},
                                     {"iconOfAlertDialogue", {"alert/time", "alert/customers"}},
                                     {"priceOfWarningDialogue", "WarningOverlay/Warning/Body/Price#Text"},
                                     {"noRewardPrefab", "NoReward"}}}),
                       json::array({hud()}));
  // The dialogs are appended one by one because they must be direct children of Canvas. Pushing
  // the whole list would nest an array inside the children.
  for (auto& d : dialogs()) canvas["children"].push_back(d);
  canvas["children"].push_back(levelEnd());
  json kitchen = object("Kitchen", json::array({{{"type", "Table1"}, {"uiManager", "/Canvas#UiMAnager"}}}));
  return {{"name", kKitchenScene}, {"objects", json::array({kitchen, canvas, tutorialObject()})}};
}

namespace {

// Scenes are found by file name, so each file is named after the scene it holds. The map needs
// just one object, as tests check only that it became the active scene. The returned pointer owns
// the folder, and the caller must keep it for as long as the world reads from it.
std::unique_ptr<engine::test::TempDir> makeAssets() {
  auto dir = std::make_unique<engine::test::TempDir>();
  dir->write(std::string("scenes/") + KitchenUi::kKitchenScene + ".json", KitchenUi::kitchenScene().dump(1));
  const json map = {{"name", KitchenUi::kMapScene}, {"objects", json::array({object("Map")})}};
  dir->write(std::string("scenes/") + KitchenUi::kMapScene + ".json", map.dump());
  // The tutorial steps are copied from the real assets, so the tutorial runs on the game's own
  // data rather than on a second version that would need upkeep.
  const auto real = engine::TextResources::defaultAssetsRoot();
  std::ifstream steps(real / "data" / "TutorialSteps.json");
  // The extra parentheses around the first iterator are needed: without them C++ would read this
  // line as the declaration of a function.
  const std::string bytes((std::istreambuf_iterator<char>(steps)), std::istreambuf_iterator<char>());
  dir->write("data/TutorialSteps.json", bytes);
  return dir;
}

}  // namespace

// The singletons are forgotten first, so that nothing left by an earlier test in the same process
// is picked up by this one. The assets must be on disk before the world is created with their
// path, and the services need a living world. The fixed seed makes random choices repeat from run
// to run.
KitchenUi::KitchenUi() {
  testsupport::KitchenServices::forgetSingletons();
  assetsDir_ = makeAssets();
  assets_ = assetsDir_->path();
  engine::testing::TestWorld::Options options;
  options.assets = assets_;
  options.seed = 7;
  world_ = std::make_unique<engine::testing::TestWorld>(options);
  services_ = std::make_unique<testsupport::KitchenServices>(
      *world_, testsupport::ServiceSet{.sound = true, .ads = true});
  // The economy's first frame, and analytics becoming ready.
  world_->advance(0.2);
}

// Members would otherwise be destroyed in reverse order of declaration, services before world.
// Resetting by hand turns this round, so scene objects that still use a service while being torn
// down find it alive. The assets folder goes last, as a member.
KitchenUi::~KitchenUi() {
  world_.reset();
  services_.reset();
}

// Every target is written, including those left at 0 in the job, so a second play() on the same
// fixture keeps nothing from the first. The customer time and gpNumber are fixed for all jobs. All
// of this has to be done before loadKitchen(), whose first frame starts the level from these
// values.
void KitchenUi::play(const Job& job) {
  GameEconomy& e = economy();
  e.levelNumber = job.level;
  e.subLevelNumber = job.job;
  e.targetTime = job.time;
  e.targetCoins = job.coins;
  e.targetDishes = job.dishes;
  e.targetThumbsUp = job.thumbs;
  e.targetKeys = job.keys;
  e.totalCustomerOfLevel = job.customers;
  e.sideTarget = job.sideTarget;
  e.targetCustomerTime = 30;
  e.gpNumber = 0;
  e.unlockItemNumbers.clear();
  // Cleared before filling, so the list holds exactly as many orders as totalCustomerOfLevel says.
  // Without this, a second job would be served the first one's orders.
  e.levelDataList.clear();
  for (int i = 0; i < job.customers; ++i) e.levelDataList.push_back(orderOf(i + 1));
  loadKitchen();
}

// The dish repeats every three customers: customers 1, 2 and 3 get T1_A1, T1_A2 and T1_A3, and
// customer 4 gets T1_A1 again, with "#4" as its marker. Numbering starts at 1, which is why play()
// passes i + 1.
GameEconomyOrder KitchenUi::orderOf(int customer) {
  // A dish and a marker naming the customer, so a test can tell the orders apart.
  return std::make_shared<const std::vector<std::string>>(std::vector<std::string>{
      "T1_A" + std::to_string((customer - 1) % 3 + 1), "#" + std::to_string(customer)});
}

bool KitchenUi::loadKitchen() {
  // On a failed load no frame is run and the caller gets false.
  if (!world_->loadScene(kKitchenScene)) return false;
  world_->advanceFrames(1);  // the scene's first frame: the level starts
  return true;
}

// The economy and the sound manager are reached through their singletons and belong to the
// services, so they can be used before a kitchen is loaded. play() relies on that.
GameEconomy& KitchenUi::economy() { return *GameEconomy::instance; }
SoundManager& KitchenUi::sound() { return *SoundManager::_instance; }
testsupport::FakeAdNetwork& KitchenUi::ads() { return *services_->ads; }
RecordingAnalytics& KitchenUi::analytics() { return *services_->analytics; }
// This and the accessors below look the component up on each call, so they follow a reload to the
// new scene. They dereference the result directly and may be called only while the kitchen scene
// is loaded, not after a move to the map.
Table& KitchenUi::table() { return *world_->component<Table>("/Kitchen"); }
UiMAnager& KitchenUi::ui() { return *world_->component<UiMAnager>("/Canvas"); }
GameComplete& KitchenUi::end() { return *world_->component<GameComplete>("/Canvas/LevelEnd"); }
TimerOrCustomer& KitchenUi::clock() { return *world_->component<TimerOrCustomer>("/Canvas/HUD/Clock"); }
Tutorial& KitchenUi::tutorial() { return *world_->component<Tutorial>("/Tutorial"); }
Shop& KitchenUi::shop() { return *world_->component<Shop>("/Canvas/ShopOverlay/Shop"); }

// True only if the object and all its parents are active. An unknown path also gives false, so a
// check that something is hidden says little unless the path is known to exist.
bool KitchenUi::active(const std::string& path) {
  engine::GameObject* o = find(path);
  return o && o->activeInHierarchy();
}

// An unknown path gives a message instead of a null access, so a failed comparison prints the path
// that was wrong.
std::string KitchenUi::text(const std::string& path) {
  auto* t = world_->component<engine::Text>(path);
  return t ? t->text() : "<no text at " + path + ">";
}

// A key that was never written reads as the fallback, so a test expecting 0 for LevelNumber also
// accepts that nothing was saved.
int KitchenUi::pref(const std::string& key, int fallback) { return world_->prefs().getInt(key, fallback); }

void KitchenUi::setPref(const std::string& key, int value) { world_->prefs().setInt(key, value); }

// The backend's list keeps growing and soundsTaken_ marks how much of it was handed out. With 3
// taken and 5 in the list, the last 2 are returned. If the list is now shorter than the mark,
// min() puts the start at the end and the result is empty, where an unlimited offset would run
// past the list.
std::vector<std::string> KitchenUi::takeSounds() {
  const auto& clips = world_->audio().effectClips();
  std::vector<std::string> out(
      clips.begin() + static_cast<std::ptrdiff_t>(std::min(soundsTaken_, clips.size())), clips.end());
  soundsTaken_ = clips.size();
  return out;
}

// The result says only that no load is pending, not which scene arrived, so tests check
// activeScene() after it. The tap that starts the load has to come first.
bool KitchenUi::finishLoad() {
  auto& scenes = world_->scenes();
  return world_->advanceUntil([&] { return !scenes.pendingLoad(); }, 10.0);
}

std::string KitchenUi::activeScene() const { return world_->scenes().activeSceneName(); }

}  // namespace kitchen_ui
