/*
 * Makes juices without a tap: start runs the first cycle, and each later one is started from
 * outside through startMaker. A tween that fills the template's image times the cycle, and its end
 * makes the copies and hands them to the holders. upgradeItem sets the level's picture and the
 * number of copies.
 */
#include "stations/table3/Table3_Juicer.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Support.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Juicer);

namespace support = station_steps;

void Table3_Juicer::start() { startMaker(); }

void Table3_Juicer::setTime() {
  if (instantMaking) {
    timeToMake = 0;
  } else if (GameEconomy* economy = support::economy("the juicer's time")) {
    timeToMake = economy->TIMER_OF_TABLE_3_JUICER();
  }
}

void Table3_Juicer::startMaker() {
  // A call during a cycle is dropped, not queued, so serving several juices while it works adds no
  // further cycles.
  if (isWorking || isLocked) return;
  ReadyToServeItems* juice = readyToServeItem.get();
  if (!juice) {
    engine::logError("Juicer ", gameObject().name(), " has no juice template; it makes nothing");
    return;
  }
  setTime();
  station_support::playEffect(&SoundManager::juiceMakingSound);
  isWorking = true;
  // A negative time counts as 0 for both the timer and the fill.
  const float seconds = static_cast<float>(std::max(timeToMake, 0));
  table3_support::runTimer(*this, seconds);
  // The template's own fill is the cycle's clock.
  auto* clock = juice->getComponent<engine::Image>();
  auto* tweens = world().system<engine::TweenSystem>();
  // With no image or no tween system nothing could signal the end, so the cycle ends at once
  // instead of leaving isWorking set.
  if (!clock || !tweens) {
    endOfCycle(*this);
    return;
  }
  // The callback holds a Ref, not a bare pointer, because the juicer may be destroyed before the
  // fill ends; then nothing is done.
  engine::Ref<Maker> self(this);
  tweens->fill(*clock, 1.0f, seconds).onComplete([self] {
    if (Maker* m = self.get()) endOfCycle(*m);
  });
}

void Table3_Juicer::endOfCycle(Maker& machine) {
  station_support::playEffect(&SoundManager::fryingCompleteSound);
  if (ReadyToServeItems* juice = machine.readyToServeItem.get()) {
    for (int i = 0; i < machine.copiesToMake; ++i) {
      engine::GameObject& copy = table3_support::copyProduct(machine, juice->gameObject(), nullptr);
      // The copy comes from a template used as a clock, so it is given its serving picture before
      // it goes to a holder.
      if (auto* made = copy.getComponent<ReadyToServeItems>()) {
        support::showSprite(&copy, made->servingImage, true);
      }
      table3_support::handToHolders(machine, copy);
    }
  }
  // Cleared last, so a startMaker call made while the juices are handed out returns without
  // starting a second cycle.
  machine.isWorking = false;
}

void Table3_Juicer::upgradeItem() {
  const int level = support::preference(*this, GameConstants::upgradeTable3Juicer);
  unlockNumber = level;
  if (const std::string* s = support::spriteForLevel(upgradeImage, level, *this, "upgradeImage")) {
    support::showSprite(&gameObject(), *s, false);
  }
  // Level 0 makes one juice a cycle, level 1 makes two.
  copiesToMake = level + 1;
  if (ReadyToServeItems* juice = readyToServeItem.get()) juice->upgradeItem();
}
