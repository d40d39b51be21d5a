#include "stations/table4/Table4_CoffeeMaker.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/ReadyToServeItems.h"
#include "stations/MachineSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table4_CoffeeMaker);

void Table4_CoffeeMaker::start() {
  firstFrameDone_ = true;
  startMaker();
}

void Table4_CoffeeMaker::setTime() {
  machine_steps::pouringTime(*this, &GameEconomy::TIMER_OF_TABLE_4_COFFEE_MACHINE,
                             "the coffee machine's time");
}

void Table4_CoffeeMaker::startMaker() {
  if (isWorking || isLocked || !machine_steps::canWork(*this, "Coffee machine")) return;
  setTime();
  // Neither the machine nor its cup template takes a tap while it pours.
  isClickable = false;
  readyToServeItem->isClickable = false;
  // The cup template's own fill is the cycle's clock.
  engine::Ref<Table4_CoffeeMaker> self(this);
  machine_steps::startPouringCycle(
      *this, pouring(), [this] { return startPouring(); }, {{0.4f, 0.4f}, {0.35f, 0.35f}, {0.35f, 0.35f}},
      [self] {
        if (Table4_CoffeeMaker* machine = self.get()) machine->isClickable = true;
      },
      [self] { self->endOfCycle(); });
}

engine::Routine Table4_CoffeeMaker::startPouring() {
  return machine_steps::pour(poringImages, spriteOfPouring, gameObject().name());
}

void Table4_CoffeeMaker::endOfCycle() {
  // One cup a cycle, whatever the batch size says.
  machine_steps::endPouringCycle(*this, pouring(), 1,
                                 {.servingPicture = true, .hideFill = true, .clickable = true});
}

void Table4_CoffeeMaker::upgradeItem() {
  const int level =
      machine_steps::upgradePouringMachine(*this, pouring(), GameConstants::upgradeTable4CoffeeMachine);
  // Levels 2 and 3 show and unlock the machine; below that it stays as the scene set it.
  if (level != 3 && level != 2) return;
  gameObject().setActive(true);
  isLocked = false;
  isClickable = true;
  // Bought since its first frame, which it let pass while locked: it starts now.
  if (firstFrameDone_) startMaker();
}

machine_steps::PouringFields Table4_CoffeeMaker::pouring() {
  return {poringImages, spriteOfPouring, spriteOf0Pouring, spriteOf1Pouring, spriteOf2Pouring, fillCoutine};
}

void Table4_CoffeeMaker::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  machine_steps::visitPouringFields(v, pouring());
}
