/*
 * Runs a cake batch from the tap to the finished copies. startMaker settles the batch time and
 * then starts the cutting routine, the dial and a tween; the tween's completion calls endOfBatch,
 * which stops the cutting and makes the cakes. isWorking is set at the start and cleared at the
 * end, so a start in between is refused. upgradeItem supplies the batch size and the cutting
 * frames.
 */
#include "stations/table1/Table1_CakeMaker.h"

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

PANQUETTE_REGISTER_COMPONENT(Table1_CakeMaker);

namespace support = station_steps;

namespace {
constexpr int kInstantSeconds = 1;
}  // namespace

void Table1_CakeMaker::onTap(const engine::TapEvent&) {
  // isClickable holds back taps only; a direct call of startMaker does not look at it.
  if (!isClickable || isWorking) return;
  station_support::playEffect(&SoundManager::itemTapSound);
  startMaker();
}

void Table1_CakeMaker::setTime() {
  // Instant making wins over the economy's time. With neither, timeToMake keeps its present value.
  if (instantMaking) {
    timeToMake = kInstantSeconds;
  } else if (GameEconomy* economy = support::economy("the cake maker's time")) {
    timeToMake = economy->TIMER_OF_TABLE_1_CAKE_MAKER();
  }
}

void Table1_CakeMaker::startMaker() {
  if (isWorking) return;
  auto* tweens = world().system<engine::TweenSystem>();
  // Checked before any state changes: without a tween nothing would call endOfBatch, and isWorking
  // would stay true and block later batches.
  if (!tweens) {
    engine::logError("Cake maker ", gameObject().name(), " has no tweens; it makes nothing");
    return;
  }
  support::closeHint();
  // Has to run before the routine starts, because cakeCuttAnimation works out its frame time from
  // timeToMake.
  setTime();
  station_support::playEffect(&SoundManager::itemTapSound);
  isWorking = true;
  // A routine left from before is stopped first, or two of them would advance counterOfCake
  // together.
  if (cuttingCoroutine) stopRoutine(cuttingCoroutine);
  cuttingCoroutine = {};
  // The batch does not depend on this routine; on an inactive machine the cutting is left out and
  // the tween below still times the work.
  if (gameObject().activeInHierarchy()) cuttingCoroutine = startRoutine(cakeCuttAnimation());

  const float seconds = static_cast<float>(std::max(timeToMake, 0));
  machine_steps::runDial(*this, {{0.7f, 0.7f}, {0.5f, 0.5f}, {0.7f, 0.7f}}, seconds);
  // The machine keeps its scale: this tween only times the batch.
  engine::Ref<Table1_CakeMaker> self(this);
  // The callback holds a Ref instead of `this` and tests it on completion, because the machine may
  // be gone by then.
  tweens->scale(gameObject(), 1.0f, seconds).onComplete([self] {
    if (Table1_CakeMaker* machine = self.get()) machine->endOfBatch();
  });
}

engine::Routine Table1_CakeMaker::cakeCuttAnimation() {
  if (cakeCuttingAnimation.empty() || limmitOfCutting <= 0) {
    engine::logError("Cake maker ", gameObject().name(), " has no cutting frames; the cake is not cut");
    co_return;
  }
  // The casts keep the fraction: 5 seconds over 3 frames gives about 1.67 seconds each, where
  // integers would give 1. The value is worked out once, so an upgrade during a batch changes the
  // frames but not the pace.
  const double wait = static_cast<double>(timeToMake) / static_cast<double>(limmitOfCutting);
  while (true) {
    // The frames of a smaller set after a bigger one: start again rather than read past the end.
    if (counterOfCake < 0 || counterOfCake >= static_cast<int>(cakeCuttingAnimation.size()))
      counterOfCake = 0;
    if (auto* image = getComponent<engine::Image>())
      image->setSprite(cakeCuttingAnimation[static_cast<std::size_t>(counterOfCake)]);
    ++counterOfCake;
    co_await engine::wait(wait);
  }
}

void Table1_CakeMaker::endOfBatch() {
  isWorking = false;
  // The cutting loop has no end of its own once it runs, so it must be stopped here.
  if (cuttingCoroutine) stopRoutine(cuttingCoroutine);
  cuttingCoroutine = {};
  station_support::playEffect(&SoundManager::fryingCompleteSound);
  makeBatch();
}

void Table1_CakeMaker::makeBatch() {
  for (int i = 0; i < copiesToMake; ++i) machine_steps::makeDish(*this, {});
}

void Table1_CakeMaker::serveCakeAuto() { makeBatch(); }

void Table1_CakeMaker::upgradeItem() {
  int level = support::preference(*this, GameConstants::upgradeTable1CakeMaker);
  unlockNumber = level;
  if (const std::string* picture = support::spriteForLevel(upgradeImage, level, *this, "upgradeImage")) {
    if (auto* image = getComponent<engine::Image>()) image->setSprite(*picture);
  }
  // Level 0 gives one cake per batch and level 2 gives three. The level is used unclamped here, so
  // one past the last picture still enlarges the batch.
  copiesToMake = level + 1;
  if (ReadyToServeItems* cake = readyToServeItem.get()) cake->upgradeItem();
  // The working frames are the chosen set itself, so the cutting never shows an empty frame or
  // reads past the set.
  if (level == 2) {
    // The limit only sets the pace; how many frames are shown in turn comes from the size of the
    // set.
    limmitOfCutting = 9;
    cakeCuttingAnimation = cake3CuttAnimation;
  } else if (level == 1) {
    limmitOfCutting = 6;
    cakeCuttingAnimation = cake2CuttAnimation;
  } else {
    // Every level other than 1 and 2 ends here, so a level of 3 or more cuts with the first set.
    limmitOfCutting = 3;
    cakeCuttingAnimation = cake1CuttAnimation;
  }
}

void Table1_CakeMaker::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  v("counterOfCake", counterOfCake);
  v("limmitOfCutting", limmitOfCutting);
  v("cakeCuttingAnimation", cakeCuttingAnimation);
  v("cake1CuttAnimation", cake1CuttAnimation);
  v("cake2CuttAnimation", cake2CuttAnimation);
  v("cake3CuttAnimation", cake3CuttAnimation);
}
