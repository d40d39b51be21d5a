#include "stations/table4/Table4_Stove.h"

#include <algorithm>
#include <cmath>

#include "data/GameConstants.h"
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
#include "stations/table4/Table4_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table4_Stove);

namespace support = station_steps;

namespace {

constexpr std::size_t kCooking = 0;
constexpr std::size_t kBurning = 1;
constexpr std::size_t kLampOff = 0;
constexpr std::size_t kLampOn = 1;
constexpr float kKnobSeconds = 0.5f;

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

void Table4_Stove::awake() { openedByUpgrade_ = !isLocked; }

bool Table4_Stove::chainGoesOn(std::uint64_t chain) const { return chain == chain_ && itemOnStove; }

void Table4_Stove::getItem(engine::GameObject* item) {
  if (station_support::isGone(item, "Table4_Stove::getItem")) return;
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens) {
    engine::logError("Stove ", gameObject().name(), ": no tweens, so nothing can cook; ", item->name(),
                     " destroyed");
    item->destroy();
    return;
  }
  const std::uint64_t chain = ++chain_;
  cookFill_ = {};

  setLamp(kLampOn);
  turnKnob(90.0f);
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

  engine::Ref<Table4_Stove> self(this);
  tweens->scale(*item, 1.1f, 0.1f).onComplete([self, chain] {
    Table4_Stove* stove = self.get();
    if (!stove || !stove->chainGoesOn(chain)) return;
    if (engine::Image* fill = timerFill(stove->timer)) fill->setFillAmount(0.0f);
    auto* tw = stove->world().system<engine::TweenSystem>();
    tw->scale(*stove->itemOnStove, stove->scaleOfItem, 0.1f).onComplete([self, chain] {
      if (Table4_Stove* s = self.get(); s && s->chainGoesOn(chain)) s->settled(chain);
    });
  });
}

void Table4_Stove::settled(std::uint64_t chain) {
  auto& tweens = *world().system<engine::TweenSystem>();
  engine::Ref<Table4_Stove> self(this);
  const float cookSeconds = std::max(timeOfStoveForCook, 0.0f);

  if (engine::GameObject* dial = timer.get()) {
    dial->setActive(true);
    tweens.scale(*dial, {0.4f, 0.4f}, 0.2f).onComplete([self, chain, cookSeconds] {
      Table4_Stove* stove = self.get();
      if (!stove || !stove->chainGoesOn(chain) || !stove->timer) return;
      auto* tw = stove->world().system<engine::TweenSystem>();
      tw->scale(*stove->timer, {0.35f, 0.35f}, 0.2f).onComplete([self, chain, cookSeconds] {
        Table4_Stove* s = self.get();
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
      if (Table4_Stove* s = self.get(); s && s->chainGoesOn(chain)) s->cooked(chain);
    });
  } else {
    cooked(chain);
  }
}

void Table4_Stove::cooked(std::uint64_t chain) {
  hasDoneCook = true;
  auto& tweens = *world().system<engine::TweenSystem>();
  if (engine::GameObject* dial = timer.get()) dial->setActive(false);
  if (cookFill_) tweens.kill(cookFill_);
  cookFill_ = {};
  turnKnob(0.0f);
  setLamp(kLampOff);
  playTutorial();
  station_support::playEffect(&SoundManager::itemCookSound);
  if (!chainGoesOn(chain)) return;
  engine::GameObject* item = itemOnStove.get();
  if (auto* cooking = item->getComponent<CookingItem>()) cooking->isCooked = true;
  if (auto* animator = item->getComponent<engine::Animator>(); animator && !animator->defaultClip().empty()) {
    animator->play(animator->defaultClip());
  }
  engine::logDebug("Flag for Tutorial in stove_4.", isTutorialLevel ? "True" : "False");
  if (isTutorialLevel || noBurnMode) return;
  burnPhase(chain);
}

void Table4_Stove::burnPhase(std::uint64_t chain) {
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
  engine::Ref<Table4_Stove> self(this);
  world()
      .system<engine::TweenSystem>()
      ->fill(*fill, 1.0f, std::max(timeOfStoveForBurn, 0.0f))
      .onComplete([self, chain] {
        Table4_Stove* stove = self.get();
        if (!stove || !stove->chainGoesOn(chain) || !stove->timer) return;
        stove->world()
            .system<engine::TweenSystem>()
            ->scale(*stove->timer, 0.7f, 0.1f)
            .onComplete([self, chain] {
              if (Table4_Stove* s = self.get(); s && s->chainGoesOn(chain)) s->burnt(chain);
            });
      });
}

void Table4_Stove::burnt(std::uint64_t chain) {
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
  if (Table4_StoveManager* manager = stoveManager.get(); manager && economy) {
    manager->itemIsBurnt(economy->burnStatusNumber);
  }
}

void Table4_Stove::doFreeStoves() {
  Stove::doFreeStoves();
  ++chain_;
  cookFill_ = {};
  if (engine::GameObject* k = knob.get()) {
    if (auto* tweens = world().system<engine::TweenSystem>()) tweens->kill(*k);
    k->setLocalRotation(0.0f);
  }
  setLamp(kLampOff);
}

void Table4_Stove::checkSecondStove() {
  if (!checkstove) return;
  const int completed = support::preference(*this, GameConstants::levelNumber);
  engine::logDebug("Level number is::", completed);
  engine::logDebug("2nd strign::", support::preference(*this, GameConstants::table4EggToturial +
                                                                  GameConstants::table4BreadToturial));
  auto played = [this](const std::string& key) { return support::preference(*this, key) != 0; };
  const bool tutorialsNeedIt = !played(GameConstants::table4EggToturial) ||
                               !played(GameConstants::table4CoffeeToturial) ||
                               (!played(GameConstants::table4BreadToturial) && completed == 1) ||
                               (!played(GameConstants::table4ChoclateToturial) && completed == 2) ||
                               (!played(GameConstants::table4jAM_BERRY_Toturial) && completed == 3);
  // Past the tutorial levels a flag that was never set (a hint lost to another one) holds nothing.
  const int lastTutorialLevel =
      stoveManager ? stoveManager->lastTutorialLevel : Table4_StoveManager::kLastTutorialLevel;
  const bool held = tutorialsNeedIt && completed < lastTutorialLevel;
  isLocked = held || !openedByUpgrade_;
}

void Table4_Stove::setTimerPictures(std::size_t phase) {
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

void Table4_Stove::turnKnob(float degrees) {
  engine::GameObject* k = knob.get();
  auto* tweens = world().system<engine::TweenSystem>();
  if (!k || !tweens) return;
  // The shorter way round from where the knob stands.
  const float from = k->localRotation();
  float delta = std::fmod(degrees - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  tweens->kill(*k);
  tweens->rotate(*k, from + delta, kKnobSeconds);
}

void Table4_Stove::setLamp(std::size_t picture) {
  engine::Image* lamp = Indicator.get();
  if (!lamp) return;
  if (const std::string* s = support::spriteAt(On_Off_imag, picture, *this, "On_Off_imag"))
    lamp->setSprite(*s);
}

void Table4_Stove::visitFields(engine::FieldVisitor& v) {
  Stove::visitFields(v);
  v("stoveManager", stoveManager);
  v("counterChild1Images", counterChild1Images);
  v("knob", knob);
  v("Indicator", Indicator);
  v("On_Off_imag", On_Off_imag);
  v("checkstove", checkstove);
}
