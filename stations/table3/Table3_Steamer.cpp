/*
 * Runs the chicken steamer: a tap hides the template chicken, shows the closed picture and starts
 * a timer. When it ends, endOfCycle shows the open picture, copies the template and hands each
 * copy to the holders. upgradeItem prepares what the cycle uses, namely the batch size and the two
 * pictures, and isWorking blocks a new start until the last copy is handed over.
 */
#include "stations/table3/Table3_Steamer.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Chicken.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Steamer);

namespace support = station_steps;

namespace {
constexpr int kTutorialLevel = 53;
}  // namespace

void Table3_Steamer::onTap(const engine::TapEvent&) {
  if (!isClickable || isWorking) return;
  station_support::playEffect(&SoundManager::itemTapSound);
  startMaker();
}

void Table3_Steamer::setTime() {
  // startMaker calls this for each cycle, so a change to instantMaking counts from the next cycle,
  // not the running one.
  if (instantMaking) {
    timeToMake = 0;
  } else if (GameEconomy* economy = support::economy("the steamer's time")) {
    timeToMake = economy->TIMER_OF_TABLE_3_CHICKEN_STEAMER();
  }
}

void Table3_Steamer::startMaker() {
  // This comes before the busy and locked checks, so the hint can change even when no cycle
  // starts.
  if (support::economyLevel(nullptr) == kTutorialLevel &&
      support::preference(*this, GameConstants::table3SteamerClickToturial) == 1) {
    support::closeHint();
    station_support::sendTutorialId("T3_B1");
  }
  if (isWorking || isLocked) return;
  setTime();
  if (Table3_Chicken* c = chicken.get()) c->gameObject().setActive(false);
  station_support::playEffect(&SoundManager::steamerSound);
  isWorking = true;
  support::showSprite(&gameObject(), closedSprite, false);
  const float seconds = static_cast<float>(std::max(timeToMake, 0));
  table3_support::runTimer(*this, seconds);
  table3_support::after(*this, gameObject(), seconds, endOfCycle);
}

void Table3_Steamer::endOfCycle(Maker& machine) {
  // The cast holds because endOfCycle is private and only startMaker passes it on, together with
  // its own steamer.
  auto& steamer = static_cast<Table3_Steamer&>(machine);
  station_support::playEffect(&SoundManager::fryingCompleteSound);
  support::showSprite(&steamer.gameObject(), steamer.openSprite, false);
  if (Table3_Chicken* model = steamer.chicken.get()) {
    // The holder pictures follow the chicken's own upgrade, the soups the steamer's.
    const int chickenLevel = support::preference(steamer, GameConstants::upgradeTable3Chicken);
    // With the chicken at level 2 and the steamer at level 0, one chicken comes out and it has the
    // level 2 picture.
    const std::string* picture =
        support::spriteForLevel(model->itemUpgradeRaw, chickenLevel, *model, "itemUpgradeRaw");
    for (int i = 0; i < steamer.copiesToMake; ++i) {
      engine::GameObject& copy = table3_support::copyProduct(steamer, model->gameObject(), picture);
      if (engine::GameObject* overlay = copy.child(0)) overlay->setActive(false);
      if (engine::GameObject* particles = model->unlockParticles.get()) particles->setActive(false);
      if (auto* made = copy.getComponent<Table3_Chicken>()) {
        // Copies are chickens to tap once they reach the holder; the template itself takes none.
        made->isClickable = true;
        made->hasArrived = false;
      }
      table3_support::handToHolders(steamer, copy);
    }
    model->gameObject().setActive(true);
  }
  // Cleared last, so a start is refused while the copies are still being made and handed out.
  steamer.isWorking = false;
}

void Table3_Steamer::upgradeItem() {
  DoActiveItems();
  const int level = support::preference(*this, GameConstants::upgradeTable3ChickenSteamer);
  unlockNumber = level;
  // The open picture is shown at once, while the closed one is only stored until the next
  // startMaker. If a level has no picture, the earlier one stays.
  if (const std::string* s = support::spriteForLevel(upgradeImage, level, *this, "upgradeImage")) {
    openSprite = *s;
    support::showSprite(&gameObject(), *s, false);
  }
  if (const std::string* s = support::spriteForLevel(closeSprite, level, *this, "closeSprite"))
    closedSprite = *s;
  // Level 0 steams one chicken per cycle, level 3 steams four.
  copiesToMake = level + 1;
  if (Table3_Chicken* c = chicken.get()) c->upgradeItems();
}

void Table3_Steamer::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  v("closeSprite", closeSprite);
  v("chicken", chicken);
  v("closedSprite", closedSprite);
  v("openSprite", openSprite);
}
