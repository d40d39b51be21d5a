/*
 * Runs a kitchen machine's work cycle and sees the finished dish through to its customer.
 * startPouringCycle needs canWork to have passed and timeToMake to be set; it starts the stream
 * and the dial, while the fill on the dish template counts the time and calls `done`.
 * endPouringCycle stops the stream, copies the template into dishes, then clears isWorking and the
 * fill for the next cycle. The upgrade steps write the pictures and numbers a cycle works with,
 * and the dish steps lead from a tap on the holder to the serve that frees it.
 */
#include "stations/MachineSteps.h"

#include <algorithm>

#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/Field.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Table.h"
#include "stations/StationSteps.h"

namespace machine_steps {
namespace {

namespace support = station_steps;

constexpr double kPouringFrameSeconds = 0.1;
constexpr engine::Vec2 kDishScale{0.5f, 0.5f};

}  // namespace

// A null object, a missing child and a child without an image all give null, so callers test just
// the result.
engine::Image* firstChildImage(engine::GameObject* object) {
  engine::GameObject* child = object ? object->child(0) : nullptr;
  return child ? child->getComponent<engine::Image>() : nullptr;
}

void runDial(Maker& machine, const DialScales& scales, float seconds, std::function<void()> hidden) {
  engine::GameObject* dial = machine.timer.get();
  auto* tweens = machine.world().system<engine::TweenSystem>();
  if (!dial || !tweens) return;
  // The tween callbacks run later, when the machine or its dial may be gone, so they hold a Ref
  // and look both up again.
  engine::Ref<Maker> self(&machine);
  if (engine::Image* fill = firstChildImage(dial)) {
    fill->setFillAmount(0.0f);
    // The shrink starts when the fill ends and takes 0.1 s: with `seconds` at 5 the dial hides at
    // about 5.1 s.
    tweens->fill(*fill, 1.0f, std::max(seconds, 0.0f)).onComplete([self, scales, hidden] {
      Maker* m = self.get();
      if (!m || !m->timer) return;
      m->world().system<engine::TweenSystem>()->scale(*m->timer, scales.end, 0.1f).onComplete([self, hidden] {
        Maker* owner = self.get();
        if (!owner) return;
        if (owner->timer) owner->timer->setActive(false);
        if (hidden) hidden();
      });
    });
  }
  dial->setActive(true);
  // The pop runs beside the fill, not before it: 0.2 s to `first`, then 0.2 s to `second`.
  tweens->scale(*dial, scales.first, 0.2f).onComplete([self, scales] {
    Maker* m = self.get();
    if (m && m->timer) m->world().system<engine::TweenSystem>()->scale(*m->timer, scales.second, 0.2f);
  });
}

bool canWork(Maker& machine, const char* what) {
  const bool tweens = machine.world().system<engine::TweenSystem>() != nullptr;
  if (tweens && machine.readyToServeItem) return true;
  // With tweens present the template must be what is missing; when both are missing the log names
  // the tweens.
  engine::logError(what, " ", machine.gameObject().name(), " has no ", tweens ? "dish template" : "tweens",
                   "; it makes nothing");
  return false;
}

void runTemplateClock(Maker& machine, float seconds, std::function<void()> done) {
  ReadyToServeItems* model = machine.readyToServeItem.get();
  engine::Image* clock = model ? firstChildImage(&model->gameObject()) : nullptr;
  // Here `done` runs inside this call, before it returns, so the caller's state must be complete
  // by then.
  if (!clock) {
    engine::logError("Machine ", machine.gameObject().name(),
                     ": the dish template has no fill; the cycle ends at once");
    done();
    return;
  }
  clock->setFillAmount(0.0f);
  engine::Ref<Maker> self(&machine);
  machine.world()
      .system<engine::TweenSystem>()
      ->fill(*clock, 1.0f, std::max(seconds, 0.0f))
      .onComplete([self, done] {
        if (self) done();
      });
}

// `frames` is a reference held across the waits, so the list must outlive the routine and keep at
// least two entries; `machine` is taken by value and lives in the routine itself.
engine::Routine pour(engine::Ref<engine::Image> stream, const std::vector<std::string>& frames,
                     std::string machine) {
  if (engine::Image* s = stream.get()) s->gameObject().setActive(true);
  if (frames.size() < 2) {
    engine::logError("Machine ", machine, " has ", frames.size(),
                     " pouring frames for two; the stream does not move");
    co_return;
  }
  // The loop has no end of its own; endPouringCycle stops it through the stored handle. One round
  // of both frames takes 0.2 s.
  while (true) {
    for (std::size_t frame = 0; frame < 2; ++frame) {
      if (engine::Image* s = stream.get()) s->setSprite(frames[frame]);
      co_await engine::wait(kPouringFrameSeconds);
    }
  }
}

void makeDish(Maker& machine, const CopyStyle& style) {
  ReadyToServeItems* model = machine.readyToServeItem.get();
  if (!model) return;
  engine::GameObject& original = model->gameObject();
  engine::GameObject& copy = machine.world().instantiate(original, &machine.gameObject());
  copy.setPosition(original.position());
  copy.setLocalRotation(0.0f);
  auto* dish = copy.getComponent<ReadyToServeItems>();
  auto* image = copy.getComponent<engine::Image>();
  if (style.servingPicture && image && dish) image->setSprite(dish->servingImage);
  // endPouringCycle makes its copies before it resets the template's fill, so a copy starts with
  // the fill as the finished cycle left it.
  if (style.hideFill) {
    if (engine::GameObject* fill = copy.child(0)) fill->setActive(false);
  }
  copy.setActive(true);
  copy.setLocalScale(kDishScale);
  if (image) {
    // The natural size is taken after the picture is chosen, so it fits the serving picture when
    // the style asks for one.
    image->setNativeSize();
    image->setRaycastTarget(true);
  }
  if (style.clickable && dish) dish->isClickable = true;
  if (MakerManager* manager = machine.makerManager.get()) {
    manager->sendReadyToServeItemOnPosition(&copy);
  } else {
    engine::logError("Machine ", machine.gameObject().name(), ": no maker manager; the dish is thrown away");
    // Nobody else takes the copy over, so without this it would stay behind as a child of the
    // machine.
    copy.destroy();
  }
}

void visitPouringFields(engine::FieldVisitor& v, PouringFields pouring) {
  // The quoted names tie the fields to what scenes have stored, so their spelling must stay as it
  // is.
  v("poringImages", pouring.poringImages);
  v("spriteOfPouring", pouring.spriteOfPouring);
  v("spriteOf0Pouring", pouring.spriteOf0Pouring);
  v("spriteOf1Pouring", pouring.spriteOf1Pouring);
  v("spriteOf2Pouring", pouring.spriteOf2Pouring);
}

// `timer` is a pointer to the GameEconomy getter to read, which lets machines with different
// timers share this step.
void pouringTime(Maker& machine, int (GameEconomy::*timer)() const, const char* what) {
  if (machine.instantMaking) {
    machine.timeToMake = 0;
  } else if (GameEconomy* economy = support::economy(what)) {
    machine.timeToMake = (economy->*timer)();
  }
}

void startPouringCycle(Maker& machine, PouringFields pouring,
                       const std::function<engine::Routine()>& startPouring, const DialScales& dial,
                       std::function<void()> dialHidden, std::function<void()> done) {
  station_support::playEffect(&SoundManager::pouringSound);
  machine.isWorking = true;
  // A hidden machine starts no routine, yet its cycle still runs to the end because the clock is a
  // tween of the world's system.
  if (!machine.gameObject().activeInHierarchy()) {
    engine::logDebug("Machine ", machine.gameObject().name(), " is hidden; it pours without its stream");
  } else {
    // `pouring` is a copy, but its members are references, so this writes the machine's own
    // handle, the one endPouringCycle stops.
    pouring.fillCoutine = machine.startRoutine(startPouring());
  }
  // A negative timeToMake counts as 0, so -3 gives a cycle of 0 seconds.
  const float seconds = static_cast<float>(std::max(machine.timeToMake, 0));
  runDial(machine, dial, seconds, std::move(dialHidden));
  // The clock comes last because a template without a fill runs `done` at once; isWorking and the
  // handle must already be set if `done` ends the cycle.
  runTemplateClock(machine, seconds, std::move(done));
}

void endPouringCycle(Maker& machine, PouringFields pouring, int dishes, const CopyStyle& style) {
  if (pouring.fillCoutine) machine.stopRoutine(pouring.fillCoutine);
  // Clearing the handle keeps a later end, for instance after a cycle poured while hidden, from
  // stopping an old routine again.
  pouring.fillCoutine = {};
  if (engine::Image* stream = pouring.poringImages.get()) stream->gameObject().setActive(false);
  station_support::playEffect(&SoundManager::fryingCompleteSound);
  // A count of 0 or less makes no dish, but the rest of the ending still runs.
  for (int i = 0; i < dishes; ++i) makeDish(machine, style);
  machine.isWorking = false;
  if (ReadyToServeItems* model = machine.readyToServeItem.get()) {
    if (engine::Image* clock = firstChildImage(&model->gameObject())) clock->setFillAmount(0.0f);
  }
}

int upgradePouringMachine(Maker& machine, PouringFields pouring, const std::string& levelKey,
                          const char* levelLog) {
  int level = support::preference(machine, levelKey);
  // unlockNumber keeps the level as read, while copiesToMake, the frames and the result follow the
  // clamped one. With three upgrade pictures and a stored 5, unlockNumber is 5, the level becomes
  // 2, copiesToMake is 3 and the second frame set is used.
  machine.unlockNumber = level;
  if (levelLog) engine::logDebug(levelLog, level);
  if (const std::string* picture =
          support::spriteForLevel(machine.upgradeImage, level, machine, "upgradeImage")) {
    if (auto* image = machine.getComponent<engine::Image>()) image->setSprite(*picture);
    // A found picture means the list has an entry, so the upper bound is not below 0, as
    // std::clamp requires.
    level = std::clamp(level, 0, static_cast<int>(machine.upgradeImage.size()) - 1);
  }
  machine.copiesToMake = level + 1;
  // The template itself is upgraded, so dishes copied from it later start out with the level's
  // look.
  if (ReadyToServeItems* model = machine.readyToServeItem.get()) model->upgradeItem();
  if (level == 3) {
    support::copySprites(pouring.spriteOfPouring, pouring.spriteOf2Pouring, machine, "spriteOf2Pouring");
  } else if (level == 2) {
    support::copySprites(pouring.spriteOfPouring, pouring.spriteOf1Pouring, machine, "spriteOf1Pouring");
  } else {
    support::copySprites(pouring.spriteOfPouring, pouring.spriteOf0Pouring, machine, "spriteOf0Pouring");
  }
  return level;
}

void dishPictures(ReadyToServeItems& dish, int level, const std::vector<std::string>* fillImages) {
  if (const std::string* serving =
          support::spriteForLevel(dish.upgradeTableImages, level, dish, "upgradeTableImages")) {
    dish.servingImage = *serving;
  }
  auto* image = dish.getComponent<engine::Image>();
  if (const std::string* own = support::spriteForLevel(dish.upgradeImages, level, dish, "upgradeImages")) {
    if (image) image->setSprite(*own);
  }
  if (fillImages) {
    engine::Image* fill = firstChildImage(&dish.gameObject());
    if (const std::string* picture = support::spriteForLevel(*fillImages, level, dish, "fillImages")) {
      if (fill) fill->setSprite(*picture);
    }
    // The fill is resized even when no picture was found for it; a null `fillImages` leaves the
    // child alone altogether.
    if (fill) fill->setNativeSize();
  }
  if (image) image->setNativeSize();
}

void dishId(ReadyToServeItems& dish, const std::string& ingredientId, int restaurant, int price) {
  // Clearing first keeps the list at one id when the step runs again; a second entry would change
  // what the catalogue is asked for.
  dish.orderNames.clear();
  dish.orderNames.push_back(ingredientId);
  if (ProductsGame* catalogue = ProductsGame::instance.get()) {
    switch (restaurant) {
      case 0:
        dish.idOfProduct = catalogue->findIdsOfTable1(dish.orderNames);
        break;
      case 1:
        dish.idOfProduct = catalogue->findIdsOfTable2(dish.orderNames);
        break;
      case 2:
        dish.idOfProduct = catalogue->findIdsOfTable3(dish.orderNames);
        break;
      // Restaurant 3 lands here, as does a number outside 0 to 3.
      default:
        dish.idOfProduct = catalogue->findIdsOfTable4(dish.orderNames);
        break;
    }
  } else {
    engine::logError("Dish ", dish.gameObject().name(), ": no dish catalogue; the dish id stays ",
                     dish.idOfProduct);
  }
  dish.priceOfServingItem = price;
}

void dishTap(ReadyToServeItems& dish, bool onHolder, Table* table, const std::string& tutorialKey) {
  if (!onHolder || !dish.isClickable) {
    support::playClickClip(dish.gameObject());
    return;
  }
  // A dish already on its way ignores further taps silently, without the click sound, so it is not
  // handed over twice.
  if (dish.isInFlight()) return;
  if (support::preference(dish, tutorialKey) == 1) support::closeHint();
  // The id is looked up before the table receives the dish, so the table gets it with a current
  // idOfProduct.
  dish.findId();
  if (table) {
    table->clickedOnItemForServing(&dish.gameObject());
  } else {
    engine::logError("Dish ", dish.gameObject().name(), ": no level controller to serve it");
  }
}

void dishServed(ReadyToServeItems& dish, ReadyToServeItemHolder* holder, bool restartsMaker) {
  dish.isSentToCustomer = false;
  // The holder is freed before the machine restarts, so the new cycle already finds the place
  // open.
  if (holder) holder->isFree = true;
  if (restartsMaker) {
    if (Maker* machine = dish.maker.get()) machine->startMaker();
  }
  if (dish.isAutoServeOn) {
    dish.gameObject().setActive(false);
  } else {
    dish.gameObject().destroy();
  }
}

void switchOnHolder(ReadyToServeItemHolder& holder, const std::string& levelKey, bool enableImage) {
  // With unlockNumber 2, a stored level of 1 leaves the holder untouched and 2 switches it on.
  if (support::preference(holder, levelKey) < holder.unlockNumber) return;
  if (enableImage) {
    if (auto* image = holder.getComponent<engine::Image>()) image->setEnabled(true);
  }
  // The qualified name skips virtual dispatch, so an override of upgradeHolders can call this step
  // without calling itself again.
  holder.ReadyToServeItemHolder::upgradeHolders();
}

}  // namespace machine_steps
