#include "stations/table1/Table1_Juicer.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationSupport.h"
#include "stations/MachineSteps.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Juicer);

namespace support = station_steps;

void Table1_Juicer::start() {
  firstFrameDone_ = true;
  startMaker();
}

void Table1_Juicer::setTime() {
  if (instantMaking) {
    timeToMake = 0;
  } else if (GameEconomy* economy = support::economy("the juicer's time")) {
    timeToMake = economy->TIMER_OF_TABLE_1_JUICER_MACHINE();
  }
}

void Table1_Juicer::startMaker() {
  if (isWorking || isLocked || !machine_steps::canWork(*this, "Juicer")) return;
  setTime();
  station_support::playEffect(&SoundManager::pouringSound);
  isWorking = true;
  if (gameObject().activeInHierarchy()) fillCoutine = startRoutine(startPouring());

  const float seconds = static_cast<float>(std::max(timeToMake, 0));
  machine_steps::runDial(*this, {{0.8f, 0.8f}, {0.7f, 0.7f}, {0.7f, 0.7f}}, seconds);
  // The juice template's fill is the batch's clock.
  engine::Ref<Table1_Juicer> self(this);
  machine_steps::runTemplateClock(*this, seconds, [self] { self->endOfBatch(); });
}

engine::Routine Table1_Juicer::startPouring() {
  return machine_steps::pour(poringImages, spriteOfPouring, gameObject().name());
}

void Table1_Juicer::endOfBatch() {
  if (fillCoutine) stopRoutine(fillCoutine);
  fillCoutine = {};
  if (engine::Image* stream = poringImages.get()) stream->gameObject().setActive(false);
  station_support::playEffect(&SoundManager::fryingCompleteSound);
  for (int i = 0; i < copiesToMake; ++i) {
    machine_steps::makeDish(*this, {.servingPicture = true, .hideFill = true, .clickable = false});
  }
  isWorking = false;
  if (ReadyToServeItems* juice = readyToServeItem.get()) {
    if (engine::Image* clock = machine_steps::firstChildImage(&juice->gameObject()))
      clock->setFillAmount(0.0f);
  }
}

void Table1_Juicer::upgradeItem() {
  int level = support::preference(*this, GameConstants::upgradeTable1JuicerMachine);
  unlockNumber = level;
  engine::logDebug("Juicer Upgrade Level : ", level);
  if (const std::string* picture = support::spriteForLevel(upgradeImage, level, *this, "upgradeImage")) {
    if (auto* image = getComponent<engine::Image>()) image->setSprite(*picture);
    level = std::clamp(level, 0, static_cast<int>(upgradeImage.size()) - 1);
  }
  copiesToMake = level + 1;
  if (ReadyToServeItems* juice = readyToServeItem.get()) juice->upgradeItem();
  if (level == 3) {
    support::copySprites(spriteOfPouring, spriteOf2Pouring, *this, "spriteOf2Pouring");
  } else if (level == 2) {
    support::copySprites(spriteOfPouring, spriteOf1Pouring, *this, "spriteOf1Pouring");
  } else {
    support::copySprites(spriteOfPouring, spriteOf0Pouring, *this, "spriteOf0Pouring");
  }
  // Passed its first frame idle (locked, or hidden until its corner opened): it starts now.
  if (firstFrameDone_) startMaker();
}

void Table1_Juicer::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  v("poringImages", poringImages);
  v("spriteOfPouring", spriteOfPouring);
  v("spriteOf0Pouring", spriteOf0Pouring);
  v("spriteOf1Pouring", spriteOf1Pouring);
  v("spriteOf2Pouring", spriteOf2Pouring);
}
