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
#include "kitchen/MakerManager.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table4/Table4_Coffee.h"

PANQUETTE_REGISTER_COMPONENT(Table4_CoffeeMaker);

namespace support = station_steps;

namespace {

constexpr double kFrameSeconds = 0.1;
constexpr engine::Vec2 kCupScale{0.5f, 0.5f};

engine::Image* firstChildImage(engine::GameObject* object) {
  engine::GameObject* child = object ? object->child(0) : nullptr;
  return child ? child->getComponent<engine::Image>() : nullptr;
}

}  // namespace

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
  if (isWorking || isLocked) return;
  auto* tweens = world().system<engine::TweenSystem>();
  ReadyToServeItems* cup = readyToServeItem.get();
  if (!tweens || !cup) {
    engine::logError("Coffee machine ", gameObject().name(), " has no ", tweens ? "cup template" : "tweens",
                     "; it makes nothing");
    return;
  }
  setTime();
  station_support::playEffect(&SoundManager::pouringSound);
  isWorking = true;
  isClickable = false;
  cup->isClickable = false;
  if (!gameObject().activeInHierarchy()) {
    engine::logDebug("Coffee machine ", gameObject().name(), " is hidden; it pours without its stream");
  } else {
    fillCoutine = startRoutine(startPouring());
  }

  const float seconds = static_cast<float>(std::max(timeToMake, 0));
  engine::Ref<Table4_CoffeeMaker> self(this);
  if (engine::GameObject* dial = timer.get()) {
    if (engine::Image* fill = firstChildImage(dial)) {
      fill->setFillAmount(0.0f);
      tweens->fill(*fill, 1.0f, seconds).onComplete([self] {
        Table4_CoffeeMaker* machine = self.get();
        if (!machine || !machine->timer) return;
        auto* tw = machine->world().system<engine::TweenSystem>();
        tw->scale(*machine->timer, {0.35f, 0.35f}, 0.1f).onComplete([self] {
          Table4_CoffeeMaker* m = self.get();
          if (!m) return;
          if (m->timer) m->timer->setActive(false);
          m->isClickable = true;
        });
      });
    }
    dial->setActive(true);
    tweens->scale(*dial, {0.4f, 0.4f}, 0.2f).onComplete([self] {
      Table4_CoffeeMaker* machine = self.get();
      if (machine && machine->timer) {
        machine->world().system<engine::TweenSystem>()->scale(*machine->timer, {0.35f, 0.35f}, 0.2f);
      }
    });
  }
  // The cup template's own fill is the cycle's clock.
  if (engine::Image* clock = firstChildImage(&cup->gameObject())) {
    tweens->fill(*clock, 1.0f, seconds).onComplete([self] {
      if (Table4_CoffeeMaker* machine = self.get()) machine->endOfCycle();
    });
  } else {
    engine::logError("Coffee machine ", gameObject().name(),
                     ": the cup template has no fill; the cup is made at once");
    endOfCycle();
  }
}

engine::Routine Table4_CoffeeMaker::startPouring() {
  if (engine::Image* stream = poringImages.get()) stream->gameObject().setActive(true);
  if (spriteOfPouring.size() < 2) {
    engine::logError("Coffee machine ", gameObject().name(), " has ", spriteOfPouring.size(),
                     " pouring frames for two; the stream does not move");
    co_return;
  }
  while (true) {
    for (std::size_t frame = 0; frame < 2; ++frame) {
      if (engine::Image* stream = poringImages.get()) stream->setSprite(spriteOfPouring[frame]);
      co_await engine::wait(kFrameSeconds);
    }
  }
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
    if (engine::Image* clock = firstChildImage(&cup->gameObject())) clock->setFillAmount(0.0f);
  }
}

void Table4_CoffeeMaker::makeCup() {
  ReadyToServeItems* cup = readyToServeItem.get();
  if (!cup) return;
  engine::GameObject& original = cup->gameObject();
  engine::GameObject& copy = world().instantiate(original, &gameObject());
  copy.setPosition(original.position());
  copy.setLocalRotation(0.0f);
  auto* coffee = copy.getComponent<ReadyToServeItems>();
  if (auto* image = copy.getComponent<engine::Image>()) {
    if (coffee) image->setSprite(coffee->servingImage);
  }
  if (engine::GameObject* fill = copy.child(0)) fill->setActive(false);
  copy.setActive(true);
  copy.setLocalScale(kCupScale);
  if (auto* image = copy.getComponent<engine::Image>()) {
    image->setNativeSize();
    image->setRaycastTarget(true);
  }
  if (coffee) coffee->isClickable = true;
  if (MakerManager* manager = makerManager.get()) {
    manager->sendReadyToServeItemOnPosition(&copy);
  } else {
    engine::logError("Coffee machine ", gameObject().name(), ": no maker manager; the cup is thrown away");
    copy.destroy();
  }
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
