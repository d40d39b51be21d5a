#include "stations/table2/Table2_Stove.h"

#include <algorithm>

#include "data/GameEconomy.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Stove);

namespace support = station_steps;

namespace {

constexpr std::size_t kCooking = 0;
constexpr std::size_t kBurning = 1;

engine::Image* imageOf(engine::GameObject* object) {
  return object ? object->getComponent<engine::Image>() : nullptr;
}

engine::Image* timerFill(const engine::Ref<engine::GameObject>& timer) {
  return timer ? imageOf(timer->child(0)) : nullptr;
}

void show(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t index, bool on) {
  if (index < objects.size() && objects[index]) objects[index]->setActive(on);
}

}  // namespace

bool Table2_Stove::chainGoesOn(std::uint64_t chain) const { return chain == chain_ && itemOnStove; }

void Table2_Stove::getItem(engine::GameObject* item) {
  if (station_support::isGone(item, "Table2_Stove::getItem")) return;
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens) {
    engine::logError("Stove ", gameObject().name(), ": no tweens, so nothing can cook; ", item->name(),
                     " destroyed");
    item->destroy();
    return;
  }
  const std::uint64_t chain = ++chain_;
  cookFill_ = {};

  setTimes();
  station_support::playEffect(&SoundManager::grillingSound);
  itemOnStove = engine::Ref<engine::GameObject>(item);
  isFree = false;
  hasDoneCook = false;
  if (auto* cooking = item->getComponent<CookingItem>()) cooking->occupiesStove = engine::Ref<Stove>(this);
  if (engine::GameObject* spot = positionOfItem.get()) item->setPosition(spot->position());
  item->setParent(&gameObject(), /*keepWorldPosition=*/true);
  if (engine::GameObject* dial = timer.get()) dial->setParent(&gameObject(), /*keepWorldPosition=*/true);
  setTimerPictures(kCooking);

  engine::Ref<Table2_Stove> self(this);
  tweens->scale(*item, 1.1f, 0.1f).onComplete([self, chain] {
    Table2_Stove* stove = self.get();
    if (!stove || !stove->chainGoesOn(chain)) return;
    if (engine::Image* fill = timerFill(stove->timer)) fill->setFillAmount(0.0f);
    auto* tw = stove->world().system<engine::TweenSystem>();
    tw->scale(*stove->itemOnStove, stove->scaleOfItem, 0.1f).onComplete([self, chain] {
      if (Table2_Stove* s = self.get(); s && s->chainGoesOn(chain)) s->settled(chain);
    });
  });
}

void Table2_Stove::settled(std::uint64_t chain) {
  auto& tweens = *world().system<engine::TweenSystem>();
  engine::Ref<Table2_Stove> self(this);
  const float cookSeconds = std::max(timeOfStoveForCook, 0.0f);

  if (engine::GameObject* dial = timer.get()) {
    dial->setActive(true);
    tweens.scale(*dial, 0.8f, 0.2f).onComplete([self, chain, cookSeconds] {
      Table2_Stove* stove = self.get();
      if (!stove || !stove->chainGoesOn(chain) || !stove->timer) return;
      auto* tw = stove->world().system<engine::TweenSystem>();
      tw->scale(*stove->timer, 0.7f, 0.2f).onComplete([self, chain, cookSeconds] {
        Table2_Stove* s = self.get();
        // Cooked already (instant cooking): the ring has nothing left to show.
        if (!s || !s->chainGoesOn(chain) || s->hasDoneCook) return;
        if (engine::Image* fill = timerFill(s->timer)) {
          s->cookFill_ = s->world().system<engine::TweenSystem>()->fill(*fill, 1.0f, cookSeconds);
        }
      });
    });
  }
  show(smoke, 0, true);
  show(smoke, 1, false);

  engine::GameObject* item = itemOnStove.get();
  if (engine::Image* cookedPicture = imageOf(item->child(0))) {
    tweens.fade(*cookedPicture, 1.0f, std::max(cookSeconds - 1.0f, 0.0f));
  }
  if (engine::Image* rawPicture = imageOf(item)) {
    tweens.fade(*rawPicture, 0.0f, cookSeconds).onComplete([self, chain] {
      if (Table2_Stove* s = self.get(); s && s->chainGoesOn(chain)) s->cooked(chain);
    });
  } else {
    cooked(chain);
  }
}

void Table2_Stove::cooked(std::uint64_t chain) {
  hasDoneCook = true;
  if (engine::GameObject* dial = timer.get()) dial->setActive(false);
  if (cookFill_) world().system<engine::TweenSystem>()->kill(cookFill_);
  cookFill_ = {};
  playTutorial();
  station_support::playEffect(&SoundManager::itemCookSound);
  if (!chainGoesOn(chain)) return;
  engine::GameObject* item = itemOnStove.get();
  if (auto* cooking = item->getComponent<CookingItem>()) cooking->isCooked = true;
  if (auto* animator = item->getComponent<engine::Animator>(); animator && !animator->defaultClip().empty()) {
    animator->play(animator->defaultClip());
  }
  if (isTutorialLevel || noBurnMode) return;
  burnPhase(chain);
}

void Table2_Stove::burnPhase(std::uint64_t chain) {
  engine::GameObject* dial = timer.get();
  engine::Image* fill = timerFill(timer);
  if (!dial || !fill) {
    engine::logError("Stove ", gameObject().name(), " has no timer fill; the item burns at once");
    burnt(chain);
    return;
  }
  fill->setFillAmount(0.0f);
  setTimerPictures(kBurning);
  dial->setActive(true);
  engine::Ref<Table2_Stove> self(this);
  world()
      .system<engine::TweenSystem>()
      ->fill(*fill, 1.0f, std::max(timeOfStoveForBurn, 0.0f))
      .onComplete([self, chain] {
        Table2_Stove* stove = self.get();
        if (!stove || !stove->chainGoesOn(chain) || !stove->timer) return;
        stove->world()
            .system<engine::TweenSystem>()
            ->scale(*stove->timer, 0.7f, 0.1f)
            .onComplete([self, chain] {
              if (Table2_Stove* s = self.get(); s && s->chainGoesOn(chain)) s->burnt(chain);
            });
      });
}

void Table2_Stove::burnt(std::uint64_t chain) {
  if (engine::GameObject* dial = timer.get()) dial->setActive(false);
  if (!chainGoesOn(chain)) return;
  show(smoke, 1, true);
  show(smoke, 0, false);
  engine::GameObject* item = itemOnStove.get();
  if (auto* cooking = item->getComponent<CookingItem>()) {
    if (const std::string* picture =
            support::spriteAt(cooking->imagesTransforamtion, 2, *cooking, "imagesTransforamtion")) {
      support::showSprite(item->child(0), *picture, false);
    }
    cooking->isCooked = false;
    cooking->isBurnt = true;
  }
  foodBurnt();
  GameEconomy* economy = support::economy("the burnt side-target event");
  if (Table2_StoveManager* manager = stoveManager.get(); manager && economy) {
    manager->itemIsBurnt(economy->burnStatusNumber);
  }
}

void Table2_Stove::doFreeStoves() {
  Stove::doFreeStoves();
  ++chain_;
  cookFill_ = {};
}

bool Table2_Stove::unlockByCount(const std::string& unlockKey) {
  if (support::preference(*this, unlockKey) < unlockedNumber) return false;
  isFree = true;
  isLocked = false;
  if (engine::GameObject* lock = lockOfStove.get()) lock->setActive(false);
  return true;
}

void Table2_Stove::markNoBurnLevel(const std::vector<int>& levels) {
  const int level = station_support::levelBeingPlayed(stoveManager ? stoveManager->table.get() : nullptr);
  isTutorialLevel = std::find(levels.begin(), levels.end(), level) != levels.end();
}

void Table2_Stove::setTimesFrom(int cookSeconds, int burnSeconds) {
  timeOfStoveForCook = isInstantCook ? 0.0f : static_cast<float>(cookSeconds);
  timeOfStoveForBurn = static_cast<float>(burnSeconds);
}

void Table2_Stove::setTimerPictures(std::size_t phase) {
  engine::GameObject* dial = timer.get();
  if (!dial) return;
  if (const std::string* s = support::spriteAt(counterImages, phase, *this, "counterImages")) {
    support::showSprite(dial, *s, false);
  }
  if (const std::string* s = support::spriteAt(counterChildImages, phase, *this, "counterChildImages")) {
    support::showSprite(dial->child(0), *s, false);
  }
  if (const std::string* s = support::spriteAt(counterChild1Images, phase, *this, "counterChild1Images")) {
    support::showSprite(dial->child(1), *s, false);
  }
}

void Table2_Stove::visitFields(engine::FieldVisitor& v) {
  Stove::visitFields(v);
  v("stoveManager", stoveManager);
  v("counterChild1Images", counterChild1Images);
}
