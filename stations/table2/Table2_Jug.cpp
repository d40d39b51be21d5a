/*
 * Fills one glass at a time through a chain of tweens: jugFillGlass moves the jug to the glass,
 * tilt leans it, pour runs the stream, dial and juice picture, and poured straightens it and
 * reports to the maker manager. isWorking holds from the start of the move until the jug is
 * upright again, and blocks both a new fill and the walk home. Each step starts from the previous
 * one's completion callback, which checks that its fill number is still current.
 */
#include "stations/table2/Table2_Jug.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/MakerManager.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_Juice.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Jug);

namespace support = station_steps;

namespace {

// Time each pouring picture stays up; the two-picture cycle therefore takes 0.2 seconds.
constexpr double kFrameSeconds = 0.1;

// Looks only at child 0, and gives null for a missing object, child or image, so callers must test
// the result.
engine::Image* firstChildImage(engine::GameObject* object) {
  engine::GameObject* child = object ? object->child(0) : nullptr;
  return child ? child->getComponent<engine::Image>() : nullptr;
}

}  // namespace

void Table2_Jug::setTime() {
  // Instant making still takes 1, which pour uses as seconds. Without an economy the earlier time
  // stays.
  if (instantMaking) {
    timeToMake = 1;
  } else if (GameEconomy* economy = support::economy("the jug's time")) {
    timeToMake = economy->TIMER_OF_TABLE_2_JUG();
  }
}

void Table2_Jug::jugFillGlass(Table2_Juice* glass) {
  // One glass at a time: a call during a fill is dropped, not queued.
  if (!glass || isWorking || glass->isFilled) return;
  // A jug the level has not opened pours nothing (its corner stays hidden).
  if (!gameObject().activeInHierarchy()) return;
  // Tested before isWorking is set, because the flag is cleared only at the end of a tween; set
  // without tweens, it would block the jug for good.
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens) {
    engine::logError("Jug ", gameObject().name(), ": no tweens, so it pours nothing");
    return;
  }
  station_support::playEffect(&SoundManager::pouringSound);
  isWorking = true;
  setTime();
  // The callbacks of this fill carry the number, and one left from an earlier fill no longer
  // matches fill_ and does nothing.
  const std::uint64_t fill = ++fill_;
  // A walk home still under way gives way to this fill, so the two moves never pull at the jug.
  tweens->kill(gameObject());
  engine::GameObject* spot = glass->positionOfJug.get();
  // A glass without a jug spot gets the jug's own position as the target, so the chain still runs,
  // with the jug pouring from where it stands.
  const engine::Vec2 to = spot ? spot->position() : gameObject().position();
  engine::Ref<Table2_Jug> self(this);
  engine::Ref<Table2_Juice> target(glass);
  // The callback holds references and fetches jug and glass again when it runs, as either may be
  // gone by then. A missing glass does not break the chain; pour and poured handle null.
  tweens->move(gameObject(), to, kMoveSeconds, engine::TweenSpace::World).onComplete([self, target, fill] {
    if (Table2_Jug* jug = self.get(); jug && jug->fill_ == fill) jug->tilt(fill, target.get());
  });
}

void Table2_Jug::tilt(std::uint64_t fill, Table2_Juice* glass) {
  engine::Ref<Table2_Jug> self(this);
  engine::Ref<Table2_Juice> target(glass);
  world()
      .system<engine::TweenSystem>()
      ->rotate(gameObject(), kTiltDegrees, kTiltSeconds)
      .onComplete([self, target, fill] {
        if (Table2_Jug* jug = self.get(); jug && jug->fill_ == fill) jug->pour(fill, target.get());
      });
}

void Table2_Jug::pour(std::uint64_t fill, Table2_Juice* glass) {
  auto& tweens = *world().system<engine::TweenSystem>();
  // A stream routine still running is stopped first, so two never change the same picture.
  if (fillCoutine) stopRoutine(fillCoutine);
  fillCoutine = startRoutine(startPouring());
  if (engine::Image* stream = pouringImages.get()) stream->gameObject().setActive(true);
  // A negative time counts as 0. The dial and the juice share this duration, so they fill
  // together.
  const float seconds = static_cast<float>(std::max(timeToMake, 0));
  engine::Ref<Table2_Jug> self(this);
  if (engine::GameObject* dial = timer.get()) {
    engine::Image* dialFill = firstChildImage(dial);
    if (dialFill) dialFill->setFillAmount(0.0f);
    dial->setActive(true);
    // The dial grows to 0.8 and settles at 0.7 while its ring fills separately; when the ring is
    // full the dial is hidden after a last 0.1 second tween.
    tweens.scale(*dial, 0.8f, 0.2f).onComplete([self] {
      Table2_Jug* jug = self.get();
      if (jug && jug->timer) jug->world().system<engine::TweenSystem>()->scale(*jug->timer, 0.7f, 0.2f);
    });
    if (dialFill) {
      tweens.fill(*dialFill, 1.0f, seconds).onComplete([self] {
        Table2_Jug* jug = self.get();
        if (!jug || !jug->timer) return;
        jug->world().system<engine::TweenSystem>()->scale(*jug->timer, 0.7f, 0.1f).onComplete([self] {
          if (Table2_Jug* j = self.get(); j && j->timer) j->timer->setActive(false);
        });
      });
    }
  }
  engine::Ref<Table2_Juice> target(glass);
  engine::Image* juice = glass ? firstChildImage(&glass->gameObject()) : nullptr;
  // Also reached when the glass itself is gone. Going straight to poured stops the stream and lets
  // the jug straighten, which is what clears isWorking.
  if (!juice) {
    engine::logError("Jug ", gameObject().name(), ": the glass has no juice picture; it counts as filled");
    poured(fill, glass);
    return;
  }
  tweens.fill(*juice, 1.0f, seconds).onComplete([self, target, fill] {
    if (Table2_Jug* jug = self.get(); jug && jug->fill_ == fill) jug->poured(fill, target.get());
  });
}

// The glass counts as filled at once, but the jug stays busy until it is upright again.
void Table2_Jug::poured(std::uint64_t fill, Table2_Juice* glass) {
  stopPouring();
  if (glass) glass->isFilled = true;
  engine::Ref<Table2_Jug> self(this);
  world().system<engine::TweenSystem>()->rotate(gameObject(), 0.0f, kTiltSeconds).onComplete([self, fill] {
    Table2_Jug* jug = self.get();
    if (!jug || jug->fill_ != fill) return;
    // Cleared before the manager is told, because jugFillGlass and placeJugOnOriginalPlace both
    // return early while it is set.
    jug->isWorking = false;
    if (MakerManager* manager = jug->makerManager.get()) {
      manager->glassFilled();
    } else {
      engine::logError("Jug ", jug->gameObject().name(), ": no maker manager; the jug stays where it is");
    }
  });
}

// Needed to end the stream, since startPouring loops without an end of its own. Resetting the
// handle keeps a later call from stopping the same routine twice.
void Table2_Jug::stopPouring() {
  if (engine::Image* stream = pouringImages.get()) stream->gameObject().setActive(false);
  if (fillCoutine) stopRoutine(fillCoutine);
  fillCoutine = {};
}

engine::Routine Table2_Jug::startPouring() {
  if (engine::Image* stream = pouringImages.get()) stream->gameObject().setActive(true);
  // Only the first two pictures are used. With fewer, the stream stays visible but still, and the
  // fill goes on, since its length comes from the tweens.
  if (spriteOfPouring.size() < 2) {
    engine::logError("Jug ", gameObject().name(), " has ", spriteOfPouring.size(),
                     " pouring frames for two; the stream does not move");
    co_return;
  }
  while (true) {
    for (std::size_t frame = 0; frame < 2; ++frame) {
      if (engine::Image* stream = pouringImages.get()) stream->setSprite(spriteOfPouring[frame]);
      co_await engine::wait(kFrameSeconds);
    }
  }
}

void Table2_Jug::placeJugOnOriginalPlace() {
  // A fill under way goes on: stopping its moves would leave the jug working forever.
  if (isWorking) return;
  auto* tweens = world().system<engine::TweenSystem>();
  engine::GameObject* home = originalPosition.get();
  if (!tweens || !home) {
    engine::logError("Jug ", gameObject().name(), ": no home spot to go back to");
    return;
  }
  // Drops any move the jug still has before the walk home starts.
  tweens->kill(gameObject());
  tweens->move(gameObject(), home->position(), kMoveSeconds, engine::TweenSpace::World);
}

// The stored level sets the jug's picture, its pouring pictures and the number of copies.
void Table2_Jug::upgradeItem() {
  const int level = support::preference(*this, GameConstants::upgradeTable2Jug);
  unlockNumber = level;
  if (const std::string* picture = support::spriteForLevel(upgradeImage, level, *this, "upgradeImage")) {
    if (auto* image = getComponent<engine::Image>()) image->setSprite(*picture);
  }
  // Level 0 makes one copy, level 2 makes three.
  copiesToMake = level + 1;
  // Levels other than 1 and 2 use the level 0 pictures.
  if (level == 2) {
    support::copySprites(spriteOfPouring, spriteOf2Pouring, *this, "spriteOf2Pouring");
  } else if (level == 1) {
    support::copySprites(spriteOfPouring, spriteOf1Pouring, *this, "spriteOf1Pouring");
  } else {
    support::copySprites(spriteOfPouring, spriteOf0Pouring, *this, "spriteOf0Pouring");
  }
}

// Skips the move and the pour: the juice picture is set to full and the glass marked as filled
// before it is told to serve itself. An item that is not a Table2_Juice is left alone.
void Table2_Jug::serveDrinkAuto() {
  auto* glass = dynamic_cast<Table2_Juice*>(readyToServeItem.get());
  if (!glass) return;
  if (engine::Image* juice = firstChildImage(&glass->gameObject())) juice->setFillAmount(1.0f);
  glass->isFilled = true;
  glass->serveDrinkAuto();
}

// Only the links and picture lists are visited here; the fill number and the routine handle are
// not.
void Table2_Jug::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  v("originalPosition", originalPosition);
  v("pouringImages", pouringImages);
  v("spriteOfPouring", spriteOfPouring);
  v("spriteOf0Pouring", spriteOf0Pouring);
  v("spriteOf1Pouring", spriteOf1Pouring);
  v("spriteOf2Pouring", spriteOf2Pouring);
}
