/*
 * Turns one tap into a timed batch of cups. startMaker sets the handle routine, the dial's tweens
 * and a tween on the machine itself going side by side; the machine's tween alone decides when the
 * cycle ends. endOfCycle then clears isWorking, raises the handle and has makeBatch copy the cup
 * template and pass the copies to the maker manager. The press, the mixing sound and the release
 * share one routine handle, so whichever is current can be stopped. upgradeItem sets the batch
 * size and handle frames that a cycle uses.
 */
#include "stations/table2/Table2_Vegi_CupMaker.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "kitchen/MakerManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Vegi_CupMaker);

namespace support = station_steps;

namespace {

// Replaces whatever scale a copy takes from the template.
constexpr engine::Vec2 kCupScale{0.5f, 0.5f};

// Finds the dial's fill picture; null when there is no object, no child or no Image on the child,
// and the caller then skips the fill.
engine::Image* firstChildImage(engine::GameObject* object) {
  engine::GameObject* child = object ? object->child(0) : nullptr;
  return child ? child->getComponent<engine::Image>() : nullptr;
}

}  // namespace

void Table2_Vegi_CupMaker::onTap(const engine::TapEvent&) {
  // startMaker refuses a busy machine too, but checking here also keeps the tap sound from
  // playing.
  if (!isClickable || isWorking) return;
  station_support::playEffect(&SoundManager::itemTapSound);
  startMaker();
}

// Instant making wins over the economy's time; with neither, timeToMake keeps its last value.
void Table2_Vegi_CupMaker::setTime() {
  if (instantMaking) {
    timeToMake = 1;
  } else if (GameEconomy* economy = support::economy("the vegetable-cup maker's time")) {
    timeToMake = economy->TIMER_OF_TABLE_2_VEGI_CUP_MAKER();
  }
}

// Stops the routine in the shared handle before starting the next, so a press and a release never
// move the handle at the same time.
void Table2_Vegi_CupMaker::replaceRoutine(engine::Routine routine) {
  if (shakingCoroutine) stopRoutine(shakingCoroutine);
  shakingCoroutine = startRoutine(std::move(routine));
}

void Table2_Vegi_CupMaker::startMaker() {
  if (isWorking) return;
  auto* tweens = world().system<engine::TweenSystem>();
  // Checked before isWorking is set: the cycle ends in a tween's callback, so without tweens the
  // machine would stay busy for good.
  if (!tweens) {
    engine::logError("Vegetable-cup maker ", gameObject().name(), ": no tweens; it makes nothing");
    return;
  }
  support::closeHint();
  setTime();
  replaceRoutine(pressButton());
  station_support::playEffect(&SoundManager::machinePressSound);
  isWorking = true;
  // A negative time counts as 0, so no tween gets a negative duration.
  const float seconds = static_cast<float>(std::max(timeToMake, 0));
  // The callbacks run later and look the maker up again through this reference, doing nothing if
  // it is gone.
  engine::Ref<Table2_Vegi_CupMaker> self(this);
  if (engine::GameObject* dial = timer.get()) {
    engine::Image* fill = firstChildImage(dial);
    // The last cycle left the fill at 1, so it has to start again from empty.
    if (fill) fill->setFillAmount(0.0f);
    dial->setActive(true);
    // The dial pops to 0.8 and settles at 0.7 within 0.4 s, while the fill runs for the whole
    // cycle. With timeToMake 5 the fill is full at 5 s and the dial is hidden about 0.1 s later.
    tweens->scale(*dial, 0.8f, 0.2f).onComplete([self] {
      Table2_Vegi_CupMaker* m = self.get();
      if (m && m->timer) m->world().system<engine::TweenSystem>()->scale(*m->timer, 0.7f, 0.2f);
    });
    if (fill) {
      tweens->fill(*fill, 1.0f, seconds).onComplete([self] {
        Table2_Vegi_CupMaker* m = self.get();
        if (!m || !m->timer) return;
        m->world().system<engine::TweenSystem>()->scale(*m->timer, 0.7f, 0.1f).onComplete([self] {
          if (Table2_Vegi_CupMaker* mm = self.get(); mm && mm->timer) mm->timer->setActive(false);
        });
      });
    }
  }
  // The machine keeps its scale: this tween only times the cycle.
  tweens->scale(gameObject(), gameObject().localScale(), seconds).onComplete([self] {
    if (Table2_Vegi_CupMaker* m = self.get()) m->endOfCycle();
  });
}

// Replacing the routine is what ends the mixing sound, which loops without an end of its own.
void Table2_Vegi_CupMaker::endOfCycle() {
  isWorking = false;
  station_support::playEffect(&SoundManager::machinePressSound);
  replaceRoutine(unPressButton());
  station_support::playEffect(&SoundManager::fryingCompleteSound);
  makeBatch();
}

void Table2_Vegi_CupMaker::makeBatch() {
  ReadyToServeItems* cup = readyToServeItem.get();
  if (!cup) {
    engine::logError("Vegetable-cup maker ", gameObject().name(), " has no cup template; it makes nothing");
    return;
  }
  // Each copy starts at the template's position as a child of the machine, then the manager sends
  // it on to a holder.
  for (int i = 0; i < copiesToMake; ++i) {
    engine::GameObject& original = cup->gameObject();
    engine::GameObject& copy = world().instantiate(original, &gameObject());
    copy.setPosition(original.position());
    copy.setLocalRotation(0.0f);
    copy.setLocalScale(kCupScale);
    if (auto* image = copy.getComponent<engine::Image>()) image->setNativeSize();
    // Switched on explicitly, so a copy shows even when the template itself is hidden.
    copy.setActive(true);
    if (MakerManager* manager = makerManager.get()) {
      manager->sendReadyToServeItemOnPosition(&copy);
    } else {
      engine::logError("Vegetable-cup maker ", gameObject().name(),
                       ": no maker manager; the cup is thrown away");
      copy.destroy();
    }
  }
}

void Table2_Vegi_CupMaker::serveCakeAuto() { makeBatch(); }

void Table2_Vegi_CupMaker::showHandle(std::size_t frame) {
  // A missing picture or a frame past the end changes nothing.
  if (engine::Image* handle = handlePress.get(); handle && frame < pressHandleSprite.size()) {
    handle->setSprite(pressHandleSprite[frame]);
  }
}

// Takes 0.2 s per frame, then overwrites the shared handle with the sound routine so endOfCycle
// can stop it. A cycle shorter than the press stops this routine instead, and the mixing never
// starts: 6 frames need 1.2 s, an instant cycle lasts 1 s.
engine::Routine Table2_Vegi_CupMaker::pressButton() {
  for (std::size_t frame = 0; frame < pressHandleSprite.size(); ++frame) {
    showHandle(frame);
    co_await engine::wait(kHandleFrameSeconds);
  }
  // The handle is down: the mixing takes the press's place.
  shakingCoroutine = startRoutine(playShakingSound());
  if (engine::Animator* mixing = vegiAnimation.get(); mixing && !mixing->defaultClip().empty()) {
    mixing->play(mixing->defaultClip());
  }
}

engine::Routine Table2_Vegi_CupMaker::unPressButton() {
  if (engine::Animator* mixing = vegiAnimation.get()) mixing->stop();
  // Counts from size down to 1 and shows frame - 1, so the unsigned index never drops below zero:
  // 3 frames show as 2, 1, 0.
  for (std::size_t frame = pressHandleSprite.size(); frame > 0; --frame) {
    showHandle(frame - 1);
    co_await engine::wait(kHandleFrameSeconds);
  }
}

engine::Routine Table2_Vegi_CupMaker::playShakingSound() {
  while (true) {
    // Without a sound manager the loop keeps running silently.
    if (SoundManager* sound = SoundManager::_instance.get()) sound->saladMixSound(kShakeVolume);
    co_await engine::wait(kShakeSeconds);
  }
}

void Table2_Vegi_CupMaker::upgradeItem() {
  const int level = support::preference(*this, GameConstants::upgradeTable2VegiCupMaker);
  unlockNumber = level;
  if (const std::string* top = support::spriteForLevel(upgradeImage, level, *this, "upgradeImage")) {
    if (engine::Image* image = topImage.get()) image->setSprite(*top);
  }
  if (const std::string* base =
          support::spriteForLevel(upgradeBaseSprite, level, *this, "upgradeBaseSprite")) {
    if (engine::Image* image = baseImage.get()) image->setSprite(*base);
  }
  // Level 0 makes one cup a cycle, level 2 makes three.
  copiesToMake = level + 1;
  // The template is upgraded as well, so the cups copied from it carry the new level's look, id
  // and price.
  if (ReadyToServeItems* cup = readyToServeItem.get()) cup->upgradeItem();
  // Levels other than 1 and 2 fall back to the first set of handle frames.
  if (level == 2) {
    support::copySprites(pressHandleSprite, pressHandle3Sprite, *this, "pressHandle3Sprite");
  } else if (level == 1) {
    support::copySprites(pressHandleSprite, pressHandle2Sprite, *this, "pressHandle2Sprite");
  } else {
    support::copySprites(pressHandleSprite, pressHandle1Sprite, *this, "pressHandle1Sprite");
  }
}

void Table2_Vegi_CupMaker::visitFields(engine::FieldVisitor& v) {
  Maker::visitFields(v);
  v("upgradeBaseSprite", upgradeBaseSprite);
  v("pressHandleSprite", pressHandleSprite);
  v("pressHandle1Sprite", pressHandle1Sprite);
  v("pressHandle2Sprite", pressHandle2Sprite);
  v("pressHandle3Sprite", pressHandle3Sprite);
  v("handlePress", handlePress);
  v("topImage", topImage);
  v("baseImage", baseImage);
  v("vegiAnimation", vegiAnimation);
}
