/*
 * Keeps the juicer pouring by means of the shared machine steps. startMaker sets the time and
 * starts a cycle, and the end of the cycle calls endOfBatch. An upgrade changes the machine and
 * can start it too. The shared steps reach this machine's pouring fields through pouring().
 */
#include "stations/table1/Table1_Juicer.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "stations/MachineSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Juicer);

void Table1_Juicer::start() {
  // Tells upgradeItem that the first frame has passed, so a juicer refused below because it is
  // locked gets another start with its next upgrade. An upgrade before this point starts nothing.
  firstFrameDone_ = true;
  startMaker();
}

void Table1_Juicer::setTime() {
  machine_steps::pouringTime(*this, &GameEconomy::TIMER_OF_TABLE_1_JUICER_MACHINE, "the juicer's time");
}

void Table1_Juicer::startMaker() {
  if (isWorking || isLocked || !machine_steps::canWork(*this, "Juicer")) return;
  setTime();
  // The juice template's fill is the batch's clock.
  engine::Ref<Table1_Juicer> self(this);
  machine_steps::startPouringCycle(
      *this, pouring(), [this] { return startPouring(); }, {{0.8f, 0.8f}, {0.7f, 0.7f}, {0.7f, 0.7f}}, {},
      [self] { self->endOfBatch(); });
}

engine::Routine Table1_Juicer::startPouring() {
  return machine_steps::pour(poringImages, spriteOfPouring, gameObject().name());
}

void Table1_Juicer::endOfBatch() {
  machine_steps::endPouringCycle(*this, pouring(), copiesToMake,
                                 {.servingPicture = true, .hideFill = true, .clickable = false});
}

void Table1_Juicer::upgradeItem() {
  machine_steps::upgradePouringMachine(*this, pouring(), GameConstants::upgradeTable1JuicerMachine,
                                       "Juicer Upgrade Level : ");
  // Passed its first frame idle (locked, or hidden until its corner opened): it starts now.
  if (firstFrameDone_) startMaker();
}

machine_steps::PouringFields Table1_Juicer::pouring() {
  // The values are given by position, and the four frame lists share one type, so a swapped pair
  // would still compile and show the wrong frames.
  return {poringImages, spriteOfPouring, spriteOf0Pouring, spriteOf1Pouring, spriteOf2Pouring, fillCoutine};
}

void Table1_Juicer::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  machine_steps::visitPouringFields(v, pouring());
}
