/*
 * Picks a single tap per call by testing the map in a fixed order: loading, notices and dialogs,
 * the open target screen, and last the pinned level and the building it belongs to. Nothing is
 * remembered between calls, so progress shows only in the scene: one call opens a building, a
 * later one taps the level in its panel, another taps Play. Each tap is built by tapOn(), which
 * turns a missing or unreachable control into Wait with a reason.
 */
#include "app/bot/MapBot.h"

#include <string>

#include "app/bot/ButtonLookup.h"
#include "app/bot/TapAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "meta/Level.h"
#include "meta/LevelAndUpgradeManager.h"
#include "meta/LevelManager.h"
#include "meta/SelectionScene_CustumTovel.h"
#include "meta/UpgradesAndLevelUI.h"

namespace app::bot {
namespace {

bool shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

std::string textOf(const engine::Text* text) { return text ? text->text() : std::string(); }

// The object counts as within itself; a null ancestor gives false.
bool within(const engine::GameObject& object, const engine::GameObject* ancestor) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

}  // namespace

LevelAndUpgradeManager* MapBot::findHub(engine::World& world) {
  for (const auto& top : world.sceneRoot().children()) {
    if (auto* hub = top->getComponentInChildren<LevelAndUpgradeManager>(/*includeInactive=*/true)) return hub;
  }
  return nullptr;
}

Level* MapBot::currentStone(const LevelAndUpgradeManager& hub) {
  const LevelManager* levels = hub.levelManager.get();
  if (!levels) return nullptr;
  // The map's layout pins the current level; a tap on another level moves the pin there, which
  // the bot never makes. Should two wear it, the later level is the one ahead.
  Level* pinned = nullptr;
  for (const auto& ref : levels->level) {
    Level* level = ref.get();
    // Tests the pin's own flag, not its visibility on screen: the level must be found even while
    // its restaurant's panel is closed, since next() then has to open that building.
    if (!level || !level->profilePic || !level->profilePic->activeSelf()) continue;
    if (!pinned || level->levelNumber > pinned->levelNumber) pinned = level;
  }
  return pinned;
}

// Accepts a null target, so a failed lookup can be passed straight in. Both early returns keep the
// default outcome, Wait, and only the reason differs.
MapBot::Decision MapBot::tapOn(engine::World& world, engine::GameObject* target, std::string what) {
  Decision d;
  if (!target) {
    d.what = "no control for " + what;
    return d;
  }
  const auto point = TapAim::pointOn(world, *target);
  if (!point) {
    d.what = what + " is out of reach";
    return d;
  }
  d.outcome = Outcome::Tap;
  d.target = target;
  d.point = *point;
  d.what = std::move(what);
  return d;
}

MapBot::Decision MapBot::next(engine::World& world) const {
  Decision wait;
  LevelAndUpgradeManager* hub = findHub(world);
  if (!hub) {
    wait.what = "not on the map";
    return wait;
  }
  if (hub->isLoading()) {
    wait.what = "the map is loading the next scene";
    return wait;
  }
  // Tested before the dialogs and the level, so once the notice is up no further tap is chosen.
  if (shown(hub->unavailableNotice.get())) {
    return {Outcome::NotInThisBuild, nullptr, {}, textOf(hub->unavailableNoticeText.get())};
  }

  if (UpgradesAndLevelUI* ui = hub->screens()) {
    // The info dialog comes first and ends in Blocked; the two dialogs after it can be tapped
    // away.
    if (shown(ui->infoDialogue.get()))
      return {Outcome::Blocked, nullptr, {}, textOf(ui->infoDialogueText.get())};
    if (shown(ui->noJobAvaiableDialogue.get()))
      return tapOn(world, ButtonLookup::find(world, "PlayCurrentLevel"), "Play of the no-job dialog");
    if (shown(ui->comingUpDialogue.get())) {
      return tapOn(
          world,
          ButtonLookup::find(world, "clickOnCrossOfDialogues", "Map Notices/Coming Up Holder/Coming Up"),
          "close of the coming-up notice");
    }
  }

  // Needed before the target screen is looked at, because that screen is judged by this level's
  // number. With the pin on level 8, a screen open for level 7 is closed and one for level 8 gets
  // Play.
  Level* stone = currentStone(*hub);
  if (!stone) return {Outcome::Blocked, nullptr, {}, "the map shows no level to play next"};
  if (UpgradesAndLevelUI* ui = hub->screens(); ui && shown(ui->targetScreen.get())) {
    // A replay reopens the job just played; the bot is after the next level.
    if (ui->levelNumber != stone->levelNumber)
      return tapOn(world,
                   ButtonLookup::find(world, "clickOnCrossButtonOfDialogue", "Target Holder/TargetScreen"),
                   "close of the target screen");
    return tapOn(world, ButtonLookup::find(world, "clickOnPlayButtonOfTargetScreen"), "Play");
  }
  const std::string stoneName = "level " + std::to_string(stone->levelNumber);
  auto* selection = SelectionScene_CustumTovel::instance.get();
  // Stays at -1 both when there is no selection scene and when no panel holds the level.
  int building = -1;
  if (selection) {
    for (std::size_t b = 0; b < selection->scrollObject.size(); ++b) {
      const engine::GameObject* panel = selection->scrollObject[b].get();
      if (panel && within(stone->gameObject(), panel)) building = static_cast<int>(b);
    }
  }
  // Past this line selection cannot be null, as building is set only inside the check for it.
  if (building < 0) return {Outcome::Blocked, nullptr, {}, stoneName + " belongs to no restaurant"};
  if (shown(selection->scrollObject[static_cast<std::size_t>(building)].get()))
    return tapOn(world, &stone->gameObject(), stoneName);

  // The panel's position in scrollObject doubles as the argument of the building's button: a level
  // in panel 2 looks for the button called with "2".
  const std::string index = std::to_string(building);
  if (engine::GameObject* open = ButtonLookup::find(world, "BuildingBtnClicked", index)) {
    // The control exists here, so Wait can only mean that no point on it can be tapped.
    Decision d = tapOn(world, open, "building " + index);
    // A building past the screen's edge: the map's locate control brings the restaurant in.
    if (d.outcome == Outcome::Wait) {
      if (engine::GameObject* locate = ButtonLookup::find(world, "moveMaptoPostion"))
        return tapOn(world, locate, "locate");
    }
    // Without a locate control, the building's own Wait and its reason are returned.
    return d;
  }
  // Still locked: its lock answers with the keys notice, which ends the bot's part.
  return tapOn(world, ButtonLookup::find(world, "lockedBuildingTapped", index), "locked building " + index);
}

}  // namespace app::bot
