#include "stations/table4/Table4_CoffeeMaker.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/StationSupport.h"
#include "stations/MachineSteps.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4_Coffee.h"

PANQUETTE_REGISTER_COMPONENT(Table4_CoffeeMaker);

namespace support = station_steps;

void Table4_CoffeeMaker::start() {
  firstFrameDone_ = true;
  startMaker();
}

void Table4_CoffeeMaker::setTime() {
  if (instantMaking) {
    timeToMake = 0;
  } else if (GameEconomy* economy = support::economy("the coffee machine's time")) {
    timeToMake = economy->TIMER_OF_TABLE_4_COFFEE_MACHINE();
  }
}

void Table4_CoffeeMaker::startMaker() {
  if (isWorking || isLocked || !machine_steps::canWork(*this, "Coffee machine")) return;
  setTime();
  station_support::playEffect(&SoundManager::pouringSound);
  isWorking = true;
  isClickable = false;
  readyToServeItem->isClickable = false;
  if (!gameObject().activeInHierarchy()) {
    engine::logDebug("Coffee machine ", gameObject().name(), " is hidden; it pours without its stream");
  } else {
    fillCoutine = startRoutine(startPouring());
  }

  const float seconds = static_cast<float>(std::max(timeToMake, 0));
  engine::Ref<Table4_CoffeeMaker> self(this);
  machine_steps::runDial(*this, {{0.4f, 0.4f}, {0.35f, 0.35f}, {0.35f, 0.35f}}, seconds, [self] {
    if (Table4_CoffeeMaker* machine = self.get()) machine->isClickable = true;
  });
  // The cup template's own fill is the cycle's clock.
  machine_steps::runTemplateClock(*this, seconds, [self] { self->endOfCycle(); });
}

engine::Routine Table4_CoffeeMaker::startPouring() {
  return machine_steps::pour(poringImages, spriteOfPouring, gameObject().name());
}

void Table4_CoffeeMaker::endOfCycle() {
  if (fillCoutine) stopRoutine(fillCoutine);
  fillCoutine = {};
  if (engine::Image* stream = poringImages.get()) stream->gameObject().setActive(false);
  station_support::playEffect(&SoundManager::fryingCompleteSound);
  // One cup a cycle, whatever the batch size says.
  makeCup();
  isWorking = false;
  if (ReadyToServeItems* cup = readyToServeItem.get()) {
    if (engine::Image* clock = machine_steps::firstChildImage(&cup->gameObject())) clock->setFillAmount(0.0f);
  }
}

void Table4_CoffeeMaker::makeCup() {
  machine_steps::makeDish(*this, {.servingPicture = true, .hideFill = true, .clickable = true});
}

void Table4_CoffeeMaker::upgradeItem() {
  int level = support::preference(*this, GameConstants::upgradeTable4CoffeeMachine);
  unlockNumber = level;
  if (!upgradeImage.empty()) {
    const int last = static_cast<int>(upgradeImage.size()) - 1;
    if (level < 0 || level > last) {
      const int clamped = std::clamp(level, 0, last);
      engine::logError("Index Out Of Range: coffee machine level ", level, " shows picture ", clamped);
      level = clamped;
    }
    if (auto* image = getComponent<engine::Image>())
      image->setSprite(upgradeImage[static_cast<std::size_t>(level)]);
  } else {
    engine::logError("Coffee machine ", gameObject().name(), " has no upgradeImage; its picture stays");
  }
  copiesToMake = level + 1;
  if (ReadyToServeItems* cup = readyToServeItem.get()) cup->upgradeItem();
  if (level == 3 || level == 2) {
    support::copySprites(spriteOfPouring, level == 3 ? spriteOf2Pouring : spriteOf1Pouring, *this,
                         level == 3 ? "spriteOf2Pouring" : "spriteOf1Pouring");
    gameObject().setActive(true);
    isLocked = false;
    isClickable = true;
    // Bought since its first frame, which it let pass while locked: it starts now.
    if (firstFrameDone_) startMaker();
    return;
  }
  support::copySprites(spriteOfPouring, spriteOf0Pouring, *this, "spriteOf0Pouring");
}

void Table4_CoffeeMaker::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  v("poringImages", poringImages);
  v("spriteOfPouring", spriteOfPouring);
  v("spriteOf0Pouring", spriteOf0Pouring);
  v("spriteOf1Pouring", spriteOf1Pouring);
  v("spriteOf2Pouring", spriteOf2Pouring);
}
