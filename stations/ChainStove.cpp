/*
 * Runs an item on a stove through landing, cooking and burning as a series of tweens, each step
 * started by the completion of the one before. getItem opens a chain and passes its number to
 * squashThenCook, which leads to settled, cooked, burnPhase and burnt. The tween callbacks hold a
 * Ref to the stove and compare their number with chain_ before acting, so freeing the stove or
 * laying a new item silences those still pending. Derived stoves supply times, timer scales and
 * extra steps through virtual methods.
 */
#include "stations/ChainStove.h"

#include <algorithm>

#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/StationSupport.h"
#include "kitchen/StoveManager.h"
#include "stations/StationSteps.h"

namespace support = station_steps;

namespace {

constexpr std::size_t kCookingPictures = 0;
constexpr std::size_t kBurningPictures = 1;

// The ring is the image on the timer's first child. A missing timer, child or image gives null,
// which callers have to handle.
engine::Image* ringOf(const engine::Ref<engine::GameObject>& timer) {
  engine::GameObject* fill = timer ? timer->child(0) : nullptr;
  return fill ? fill->getComponent<engine::Image>() : nullptr;
}

// Entry 0 shows while cooking and entry 1 while burning; further entries are switched off in both
// cases.
void setSmoke(const std::vector<engine::Ref<engine::GameObject>>& smoke, bool burning) {
  for (std::size_t i = 0; i < smoke.size(); ++i) {
    if (smoke[i]) smoke[i]->setActive(burning ? i == 1 : i == 0);
  }
}

}  // namespace

// The number alone is not enough: the steps that follow dereference itemOnStove, so the item must
// still be there too.
bool ChainStove::chainGoesOn(std::uint64_t chain) const { return chain == chain_ && itemOnStove; }

std::uint64_t ChainStove::beginChain() {
  // Only the handle of the old ring fill is dropped here; the tween itself is not stopped.
  cookFill_ = {};
  return ++chain_;
}

void ChainStove::playLandingSound() { station_support::playEffect(&SoundManager::grillingSound); }

void ChainStove::layItem(engine::GameObject& item) {
  // The position is set before parenting, and parenting keeps the world position, so the item
  // stays on its spot whatever the stove's own transform.
  if (engine::GameObject* spot = positionOfItem.get()) item.setPosition(spot->position());
  item.setParent(&gameObject(), /*keepWorldPosition=*/true);
  if (engine::GameObject* dial = timer.get()) {
    dial->setParent(&gameObject(), /*keepWorldPosition=*/true);
    // Sibling order applies among the children of one parent, so the timer can be moved last only
    // after it has joined the stove.
    if (timerOnTop()) dial->setAsLastSibling();
  }
}

void ChainStove::takeItem(engine::GameObject&) {
  isFree = false;
  hasDoneCook = false;
}

void ChainStove::getItem(engine::GameObject* item) {
  if (station_support::isGone(item, "ChainStove::getItem")) return;
  // This is tested before any state changes, so the stove stays as it was when the item is
  // destroyed.
  if (!world().system<engine::TweenSystem>()) {
    engine::logError("Stove ", gameObject().name(), ": no tweens, so nothing can cook; ", item->name(),
                     " destroyed");
    item->destroy();
    return;
  }
  // The new number comes first, so callbacks of an earlier item are stale before anything is
  // altered. chainPlaced runs before itemOnStove is set, so an override cannot find the new item
  // there.
  const std::uint64_t chain = beginChain();
  chainPlaced();
  setTimes();
  playLandingSound();

  itemOnStove = engine::Ref<engine::GameObject>(item);
  takeItem(*item);
  if (auto* cooking = item->getComponent<CookingItem>()) cooking->occupiesStove = engine::Ref<Stove>(this);
  layItem(*item);
  showTimerPictures(kCookingPictures);
  squashThenCook(chain);
}

// The item scales to 1.1 in 0.1 s, then to scaleOfItem in another 0.1 s, so cooking starts 0.2 s
// after landing. The ring is emptied between the two, before settled shows the timer.
void ChainStove::squashThenCook(std::uint64_t chain) {
  engine::Ref<ChainStove> self(this);
  world().system<engine::TweenSystem>()->scale(*itemOnStove, 1.1f, 0.1f).onComplete([self, chain] {
    ChainStove* stove = self.get();
    if (!stove || !stove->chainGoesOn(chain)) return;
    if (engine::Image* ring = ringOf(stove->timer)) ring->setFillAmount(0.0f);
    stove->world()
        .system<engine::TweenSystem>()
        ->scale(*stove->itemOnStove, stove->scaleOfItem, 0.1f)
        .onComplete([self, chain] {
          if (ChainStove* s = self.get(); s && s->chainGoesOn(chain)) s->settled(chain);
        });
  });
}

void ChainStove::settled(std::uint64_t chain) {
  auto& tweens = *world().system<engine::TweenSystem>();
  engine::Ref<ChainStove> self(this);
  // A negative time counts as 0, as a tween cannot last less than nothing.
  const float cookSeconds = std::max(timeOfStoveForCook, 0.0f);
  const DialScales scales = dialScales();

  if (engine::GameObject* dial = timer.get()) {
    dial->setActive(true);
    // The timer takes 0.4 s to grow and settle before its ring starts to fill, but the item's
    // fades start at once. With 10 s of cooking the fill would end at 10.4 s, so cooked() stops it
    // early.
    tweens.scale(*dial, scales.grow, 0.2f).onComplete([self, chain, cookSeconds, scales] {
      ChainStove* stove = self.get();
      if (!stove || !stove->chainGoesOn(chain) || !stove->timer) return;
      stove->world()
          .system<engine::TweenSystem>()
          ->scale(*stove->timer, scales.settle, 0.2f)
          .onComplete([self, chain, cookSeconds] {
            ChainStove* s = self.get();
            // Cooked already (instant cooking): the ring has nothing left to show.
            if (!s || !s->chainGoesOn(chain) || s->hasDoneCook) return;
            if (engine::Image* ring = ringOf(s->timer))
              s->cookFill_ = s->world().system<engine::TweenSystem>()->fill(*ring, 1.0f, cookSeconds);
          });
    });
  }
  setSmoke(smoke, /*burning=*/false);

  engine::GameObject* item = itemOnStove.get();
  engine::GameObject* overlay = item->child(0);
  if (auto* cookedPicture = overlay ? overlay->getComponent<engine::Image>() : nullptr) {
    // The cooked picture is fully visible one second before cooking ends: 9 s into a cooking time
    // of 10 s. Times under a second show it at once.
    tweens.fade(*cookedPicture, 1.0f, std::max(cookSeconds - 1.0f, 0.0f));
  }
  // The end of the raw picture's fade is what marks the item cooked, not the ring. An item without
  // that picture has no fade to wait for and is cooked immediately.
  if (auto* rawPicture = item->getComponent<engine::Image>()) {
    tweens.fade(*rawPicture, 0.0f, cookSeconds).onComplete([self, chain] {
      if (ChainStove* s = self.get(); s && s->chainGoesOn(chain)) s->cooked(chain);
    });
  } else {
    cooked(chain);
  }
}

void ChainStove::cooked(std::uint64_t chain) {
  hasDoneCook = true;
  if (engine::GameObject* dial = timer.get()) dial->setActive(false);
  // The fill must be stopped here because the burn phase empties and refills the same ring; two
  // fills would work against each other.
  if (cookFill_) world().system<engine::TweenSystem>()->kill(cookFill_);
  cookFill_ = {};
  chainCooked();
  playTutorial();
  station_support::playEffect(&SoundManager::itemCookSound);
  // The chain is tested again because the hooks just called may have freed the stove. When a stove
  // stops at this step, hasDoneCook is already true but the item's isCooked is left untouched.
  if (!chainGoesOn(chain) || stopsAtCooked()) return;
  engine::GameObject* item = itemOnStove.get();
  if (auto* cooking = item->getComponent<CookingItem>()) cooking->isCooked = true;
  if (auto* animator = item->getComponent<engine::Animator>(); animator && !animator->defaultClip().empty()) {
    animator->play(animator->defaultClip());
  }
  logCooked();
  // Without burning the chain ends here, and the item stays cooked until the stove is freed.
  if (isTutorialLevel || noBurnMode) return;
  burnPhase(chain);
}

void ChainStove::burnPhase(std::uint64_t chain) {
  engine::GameObject* dial = timer.get();
  engine::Image* ring = ringOf(timer);
  // The burn is timed by the ring's fill, so without a ring there is nothing to wait for.
  if (!dial || !ring) {
    engine::logError("Stove ", gameObject().name(), " has no timer ring; the item burns at once");
    burnt(chain);
    return;
  }
  // The ring still holds its cooking fill, so it is emptied before the timer is shown again.
  ring->setFillAmount(0.0f);
  showTimerPictures(kBurningPictures);
  dial->setActive(true);
  engine::Ref<ChainStove> self(this);
  world()
      .system<engine::TweenSystem>()
      ->fill(*ring, 1.0f, std::max(timeOfStoveForBurn, 0.0f))
      .onComplete([self, chain] {
        ChainStove* stove = self.get();
        if (!stove || !stove->chainGoesOn(chain) || !stove->timer) return;
        stove->world()
            .system<engine::TweenSystem>()
            ->scale(*stove->timer, 0.7f, 0.1f)
            .onComplete([self, chain] {
              if (ChainStove* s = self.get(); s && s->chainGoesOn(chain)) s->burnt(chain);
            });
      });
}

void ChainStove::burnt(std::uint64_t chain) {
  if (engine::GameObject* dial = timer.get()) dial->setActive(false);
  if (!chainGoesOn(chain)) return;
  setSmoke(smoke, /*burning=*/true);
  engine::GameObject* item = itemOnStove.get();
  if (auto* cooking = item->getComponent<CookingItem>()) {
    if (const std::string* picture = burntPicture(*cooking))
      support::showSprite(item->child(0), *picture, false);
    // The two flags are changed together so that a burnt item no longer counts as cooked.
    cooking->isCooked = false;
    cooking->isBurnt = true;
  }
  foodBurnt();
  GameEconomy* economy = support::economy("the burnt side-target event");
  if (StoveManager* m = manager(); m && economy) m->itemIsBurnt(economy->burnStatusNumber);
}

const std::string* ChainStove::burntPicture(CookingItem& item) {
  return support::spriteAt(item.imagesTransforamtion, 2, item, "imagesTransforamtion");
}

// If chain 4 is running, this moves the number to 5, so callbacks carrying 4 do nothing, and the
// next item gets 6.
void ChainStove::doFreeStoves() {
  Stove::doFreeStoves();
  ++chain_;
  cookFill_ = {};
}

// The three lists are looked up separately, so when one has no picture for the phase, the others
// are still applied.
void ChainStove::showTimerPictures(std::size_t phase) {
  engine::GameObject* dial = timer.get();
  if (!dial) return;
  if (const std::string* s = support::spriteAt(counterImages, phase, *this, "counterImages"))
    support::showSprite(dial, *s, false);
  if (const std::string* s = support::spriteAt(counterChildImages, phase, *this, "counterChildImages"))
    support::showSprite(dial->child(0), *s, false);
  if (const std::string* s = support::spriteAt(counterChild1Images, phase, *this, "counterChild1Images"))
    support::showSprite(dial->child(1), *s, false);
}

// With unlockedNumber at 3, a stored count of 2 changes nothing and returns false, while 3 or more
// opens the stove.
bool ChainStove::unlockByCount(const std::string& unlockKey) {
  if (support::preference(*this, unlockKey) < unlockedNumber) return false;
  isFree = true;
  isLocked = false;
  if (engine::GameObject* lock = lockOfStove.get()) lock->setActive(false);
  return true;
}

void ChainStove::markNoBurnLevel(const std::vector<int>& levels) {
  // The flag is assigned either way, so a level outside the list clears an earlier true.
  isTutorialLevel = std::find(levels.begin(), levels.end(), levelOfTable()) != levels.end();
}

int ChainStove::levelOfTable() const {
  const StoveManager* m = manager();
  return station_support::levelBeingPlayed(m ? m->table.get() : nullptr);
}

void ChainStove::setTimesFrom(int cookSeconds, int burnSeconds) {
  // Instant cooking shortens only the cooking time; the burn time still applies.
  timeOfStoveForCook = isInstantCook ? 0.0f : static_cast<float>(cookSeconds);
  timeOfStoveForBurn = static_cast<float>(burnSeconds);
}

void ChainStove::visitFields(engine::FieldVisitor& v) {
  // The base class's fields are visited first, followed by the one list this class adds.
  Stove::visitFields(v);
  v("counterChild1Images", counterChild1Images);
}
