/*
 * Builds a small map scene in memory around the real screen controller, economy, sound, tutorial
 * and energy handler, with a recording fake in place of the hub. A test writes preferences, calls
 * settle() to run the first frame, calls controller methods and advances the world's clock.
 * Results are then read from object visibility, stored preferences, played clips and the fake's
 * list of calls. The world inside MapScreens holds all the objects, and the public pointers merely
 * refer to them.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/AppLifecycle.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/ManualClock.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/Tutorial.h"
#include "meta/EnergyHandler.h"
#include "meta/MapScreensHub.h"
#include "meta/UpgradesAndLevelUI.h"
#include "upgrades/UpgradeClickReceiver.h"
#include "upgrades/UpgradeItems.h"

namespace mapscreens {

// The hub as the screens see it: answers set by the test, calls recorded.
class FakeHub : public engine::Component, public MapScreensHub, public UpgradeClickReceiver {
 public:
  // Passes the click on only if `screens` is set. The MapScreens constructor leaves it empty, so
  // there a click does nothing; a test that needs the round trip to the controller sets it. The
  // click itself isn't recorded.
  void clickOnItemForUpgrade(engine::GameObject& item) override {
    if (screens) screens->clickOnItemForUpgrade(item);
  }
  void updateBoosts() override { calls.push_back("updateBoosts"); }
  // Arguments become part of the recorded string, separated by one space, so a test asks for
  // "showRecomendBoost 17-1" and not for the name alone.
  void showRecomendBoost(const std::string& key) override { calls.push_back("showRecomendBoost " + key); }
  // Leaves no record, so a count for this name stays 0 however often it is called.
  void updateBoosterText() override {}
  bool checkIsAllItemsUpgraded() override { return allUpgraded; }
  bool isAnyRecomendationAvailabe() override { return false; }
  void upgradeAllITemStatus() override { calls.push_back("upgradeAllITemStatus"); }
  void loadScene(int n) override { calls.push_back("loadScene " + std::to_string(n)); }
  void playAnimationsOfLevel() override { calls.push_back("playAnimationsOfLevel"); }
  void hideLevelLists() override { calls.push_back("hideLevelLists"); }
  void hideScrollerBackdrop() override {}
  void openBuilding(int b) override { calls.push_back("openBuilding " + std::to_string(b)); }
  // Null until `energy` is set, which the MapScreens constructor does in its last statement.
  EnergyHandler* mapEnergyHandler() override { return energy.get(); }

  // Compares whole strings: count("openBuilding 1") ignores "openBuilding 0", and
  // count("openBuilding") finds nothing.
  int count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  // The answer of checkIsAllItemsUpgraded(); set it before opening the target screen, which hides
  // its upgrade button when this is true.
  bool allUpgraded = false;
  engine::Ref<EnergyHandler> energy;
  engine::Ref<UpgradesAndLevelUI> screens;
  // In call order and never cleared by the fake, so a test that reuses one fixture for several
  // rounds has to clear it itself.
  std::vector<std::string> calls;
};

// An upgrade button whose purchase only counts.
class CountingUpgrade : public UpgradeItems {
 public:
  // A locked or completed item returns false and changes nothing. Otherwise both counters go up by
  // one and no coins are taken, so tests of the controller don't depend on the real purchase.
  // Nothing here sets isUpgradedComplete, so repeated calls keep succeeding until a test sets it.
  bool upgradeClickedItem() override {
    if (!isUnlocked || isUpgradedComplete) return false;
    ++bought;
    ++unlockedNumber;
    return true;
  }
  int bought = 0;
};

// The map's screens in miniature: economy, sound, tutorial, a fake hub, the screen controller with
// its dialogs under holders, and the energy handler with its bar and dialog.
class MapScreens {
 public:
  // Each frame lasts 1/60 of a second unless the test asks for another step. The world has to
  // exist before the body runs, hence its place in the initializer list.
  explicit MapScreens(float frameSeconds = 1.0f / 60.0f) : t(options(frameSeconds)) {
    engine::World& w = t.world();
    economy = &w.createObject("Economy").addComponent<GameEconomy>();
    auto& sound = w.createObject("Sound").addComponent<SoundManager>();
    // One clip per list leaves a single possible name for each event, which lets sounds() count by
    // exact name.
    sound.buttons = {"button"};
    sound.popUp = {"pop_up"};
    sound.popDown = {"pop_down"};
    sound.itemUnlock = {"item_unlock"};
    sound.upgradeItem = "upgrade_item";
    sound.levelComplete = {"level_complete"};
    tutorial = &w.createObject("Tutorial").addComponent<Tutorial>();
    hub = &w.createObject("Hub").addComponent<FakeHub>();

    engine::GameObject& root = w.createObject("Screens");
    engine::GameObject& uiObject = root.createChild("Controller");
    ui = &uiObject.addComponent<UpgradesAndLevelUI>();
    ui->levelAndUpgradeManager = hub;

    ui->exitDialogue = &dialog(root, "Exit");
    ui->targetScreen = &dialog(root, "TargetScreen");
    engine::GameObject& screen = *ui->targetScreen;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& frame = screen.createChild("Star " + std::to_string(i));
      ui->levelCounterStars.emplace_back(&frame.addComponent<engine::Image>());
      // Must be the frame's first child: the tests reach the filled star through child(0).
      frame.createChild("Filled").addComponent<engine::Image>();
      ui->keysOnLevelTarget.emplace_back(
          &screen.createChild("Key " + std::to_string(i)).addComponent<engine::Image>());
    }
    ui->fillerOfLevelCounter = &screen.createChild("Bar").addComponent<engine::Image>();
    ui->textForLevelNumber = &text(screen, "Heading");
    ui->targetText = &text(screen, "Goal Figure");
    ui->notificationText = &text(screen, "Goal");
    ui->targetImage = &screen.createChild("Goal Icon").addComponent<engine::Image>();
    ui->timer = &screen.createChild("Clock").addComponent<engine::Image>();
    ui->sideTarget = &screen.createChild("Side").addComponent<engine::Image>();
    ui->targetedIcons = {"icon/coins", "icon/dishes", "icon/thumbs"};
    // Indexed directly by the job's side target, so 2 gives "side/burn". The first entry keeps 1
    // to 3 in line with their icons.
    ui->sideTargetImages = {"", "side/angry", "side/burn", "side/bin"};
    ui->playButton = &screen.createChild("Play");
    ui->placeOfPlayButton = &screen.createChild("Play Place");
    // A position of its own, so that the upgrade hint test can tell whether the play button was
    // moved here.
    ui->placeOfPlayButton->setLocalPosition({200, -300});
    ui->upgradeButton = &screen.createChild("Upgrade");
    ui->upgradeButton->createChild("Mark");
    // Starts hidden, so finding it active later means that the controller showed it.
    ui->upgradeButton->setActive(false);

    ui->upgradeItemDialogue = &dialog(root, "Upgrade");
    // Goes under the upgrade dialog's own holder instead of a new one. Both dialogs therefore
    // depend on that one holder being active.
    ui->outOfCurrencyDialogue = &dialog(*ui->upgradeItemDialogue->parent(), "Out Of Currency", false);
    ui->dialogueInformationPart = &ui->upgradeItemDialogue->createChild("Gem Part");
    ui->quatityInformationPart = &ui->upgradeItemDialogue->createChild("Quantity Part");
    ui->advantageInformationPart = &ui->upgradeItemDialogue->createChild("Advantage Part");
    for (auto* part : {ui->dialogueInformationPart.get(), ui->quatityInformationPart.get(),
                       ui->advantageInformationPart.get()})
      part->setActive(false);
    // Seven texts, the same number the template test expects of the real screen.
    for (int i = 0; i < 7; ++i)
      ui->textOfInformation.emplace_back(&text(*ui->upgradeItemDialogue, "Info " + std::to_string(i)));
    ui->nameOfUpgrade = &text(*ui->upgradeItemDialogue, "Name");
    ui->textForCoins = &text(root, "Coins");
    ui->textForGems = &text(root, "Gems");

    ui->infoDialogue = &dialog(root, "Info");
    ui->infoDialogueText = &text(*ui->infoDialogue, "Message");
    ui->getEnergyButton = &ui->infoDialogue->createChild("Get Energy");
    ui->getEnergyButton->setActive(false);
    ui->noJobAvaiableDialogue = &dialog(root, "No Job");
    ui->comingUpDialogue = &dialog(root, "Coming Up");
    ui->shopDialogue = &dialog(root, "Shop");
    ui->Curtain_Left = &ui->shopDialogue->createChild("Curtain Left");
    // Starting points of the curtains, which the shop test expects to end at -2000 on the left and
    // 1500 on the right.
    ui->Curtain_Left->setLocalPosition({-400, 0});
    ui->Curtain_Right = &ui->shopDialogue->createChild("Curtain Right");
    ui->Curtain_Right->setLocalPosition({400, 0});

    engine::GameObject& energyObject = root.createChild("Energy");
    energy = &energyObject.addComponent<EnergyHandler>();
    // The handler refers back to the controller, so the controller has to be created first.
    energy->ui = ui;
    energy->energyBuyAndAdd = 5;
    energy->energyRefillTimer = 30;
    energy->gemsPerEnergy = 10;
    energy->energyBuyDialogue = &dialog(energyObject, "Energy Dialog");
    energy->buyButtonOfBuyEnergy = &energy->energyBuyDialogue->createChild("Buy");
    energy->watchVideoButton = &energy->energyBuyDialogue->createChild("Watch");
    energy->energyBuyInfo = &text(*energy->buyButtonOfBuyEnergy, "Label");
    energy->fullEnergyText = &text(*energy->energyBuyDialogue, "Offer");
    energy->textForEnergyRefillTimer = &text(energyObject, "Refill");
    energy->textForEnergy = &text(energyObject.createChild("Counter"), "Total");
    hub->energy = energy;
  }

  // Static because it runs in the initializer list, before the fixture's members are ready.
  static engine::testing::TestWorld::Options options(float frameSeconds) {
    engine::testing::TestWorld::Options o;
    o.frameSeconds = frameSeconds;
    return o;
  }

  // A dialog under a holder of its own (both hidden), or straight under `parent`.
  static engine::GameObject& dialog(engine::GameObject& parent, const std::string& name,
                                    bool withHolder = true) {
    // dialog(root, "Info") yields root > "Info Holder" > "Info" and returns the inner object,
    // reached from outside through parent(). Both start inactive, so showing the dialog takes both
    // flags. Without a holder only the dialog is hidden, and the parent keeps its state.
    engine::GameObject& holder = withHolder ? parent.createChild(name + " Holder") : parent;
    engine::GameObject& d = holder.createChild(name);
    if (withHolder) holder.setActive(false);
    d.setActive(false);
    return d;
  }
  static engine::Text& text(engine::GameObject& parent, const std::string& name) {
    return parent.createChild(name).addComponent<engine::Text>();
  }

  CountingUpgrade& upgradeButton(int price, int gems, bool unlocked = true) {
    // The running number keeps the names apart: "T4 Upgrade 0", then "T4 Upgrade 1". The button
    // stands at the top of the world, not under "Screens".
    engine::GameObject& o = t.world().createObject("T4 Upgrade " + std::to_string(buttons_++));
    // createChild returns the new child, so "Badge" ends up inside "Holder" and not beside it.
    o.createChild("Holder").createChild("Badge");
    auto& item = o.addComponent<CountingUpgrade>();
    item.priceOfUpgrade = price;
    item.requiredGems = gems;
    item.isUnlocked = unlocked;
    item.unlockLevelNumber = 7;
    item.nameOfItem = "Egg Stove";
    return item;
  }

  // Runs the first frame (every start) and lets the dialogs' animations end.
  void settle(double seconds = 1.0) { t.advance(seconds); }

  // A fallback other than 0 tells a stored 0 from a missing key.
  int prefInt(const std::string& key, int fallback = 0) { return t.prefs().getInt(key, fallback); }
  // Writes straight to the store, so values that a start reads have to be set before settle().
  void setPref(const std::string& key, int value) { t.prefs().setInt(key, value); }
  int coins() { return economy->SET_GET_TOTAL_COINS_OF_GAME(); }
  int gems() { return economy->SET_GET_TOTAL_GEMS_OF_GAME(); }
  int energyTotal() { return economy->SET_GET_TOTAL_ENERGY_OF_GAME(); }
  // Counts from the creation of the fixture, so a second check in the same test includes the
  // earlier plays.
  int sounds(const std::string& clip) {
    const auto& played = t.audio().effectClips();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
  }
  // An empty reference counts as hidden. The check covers the ancestors too, so an active dialog
  // inside an inactive holder isn't shown.
  static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

  // Declared first, so it is built before the other members and destroyed after them. The pointers
  // below are valid only as long as it lives.
  engine::testing::TestWorld t;
  GameEconomy* economy;
  Tutorial* tutorial;
  FakeHub* hub;
  UpgradesAndLevelUI* ui;
  EnergyHandler* energy;

 private:
  int buttons_ = 0;
};

}  // namespace mapscreens
