/*
 * Holds the steps that restaurant 3's machines and dishes share, from a machine's timed cycle to
 * the serve or the bin. The machine side covers the timer ring, the timed callback, the copy of
 * the finished dish and its hand-over to the holders. The dish side covers pictures, toppings, the
 * tap, the bin and the release of the holder. Callbacks that run at the end of a tween hold a Ref
 * and test it first, since the machine or ring may be gone by then.
 */
#include "stations/table3/Table3_Support.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/Table.h"
#include "kitchen/TappingItems.h"
#include "stations/StationSteps.h"

namespace table3_support {

// With 3 stored and level 7 being played the result is max(3, 6) = 6; with 9 stored it stays 9.
int completedLevel(const engine::Component& reader, const Table* table) {
  const int stored = station_support::preference(reader, GameConstants::levelNumber, 0);
  // A level opened straight from the command line (the bot's fresh saves) is played as by a player
  // who reached it; on the map the stored level is never below the one before the level played.
  return std::max(stored, station_support::levelBeingPlayed(table) - 1);
}

void serveTapped(OrderServingScript& dish, bool onHolder, Table* table,
                 void (*beforeServe)(OrderServingScript&)) {
  if (!onHolder || !dish.isClickable) {
    station_steps::playClickClip(dish.gameObject());
    return;
  }
  if (dish.isInFlight()) return;
  if (beforeServe) beforeServe(dish);
  // layToppingOn changes orderNames without touching the id, so the id is looked up here, before
  // the table sees the dish.
  dish.findId();
  if (table) {
    table->clickedOnItemForServing(&dish.gameObject());
  } else {
    engine::logError(dish.gameObject().name(), ": no level controller to serve it");
  }
}

void freeHolderAndGo(OrderServingScript& dish, ReadyToServeItemHolder* holder) {
  dish.isSentToCustomer = false;
  if (holder) holder->isFree = true;
  // An auto-serve dish is only hidden and its object stays alive; any other dish is destroyed.
  if (dish.isAutoServeOn) {
    dish.gameObject().setActive(false);
  } else {
    dish.gameObject().destroy();
  }
}

void layToppingOn(OrderServingScript& dessert, engine::GameObject& topping) {
  // A topping without TappingItems is still laid and squashed, but adds no ingredient and no
  // price.
  if (auto* laid = topping.getComponent<TappingItems>()) {
    dessert.orderNames.push_back(laid->nameOfItem);
    dessert.priceOfServingItem += laid->priceOfItem;
    laid->isClickable = false;
  }
  engine::GameObject& under = dessert.gameObject();
  // The parent changes before scale and position are set, so both are applied under the dessert
  // and replace what the topping had on the shelf.
  topping.setParent(&under, /*keepWorldPosition=*/true);
  topping.setLocalScale({1.0f, 1.0f});
  topping.setPosition(under.position());
  // With its raycast off, the topping's picture no longer catches taps meant for the dessert
  // beneath it.
  if (auto* image = topping.getComponent<engine::Image>()) image->setRaycastTarget(false);
  squash(topping);
}

void squash(engine::GameObject& target) {
  auto* tweens = target.world().system<engine::TweenSystem>();
  if (!tweens) return;
  // Running tweens on the target are killed first, so two squashes in a row do not fight over its
  // scale.
  tweens->kill(target);
  engine::Sequence& chain = tweens->sequence();
  chain.setTarget(target);
  // The six steps run one after another and take 0.1 + 0.1 + 0.05 + 0.05 + 0.02 + 0.02 = 0.34
  // seconds in all.
  const struct {
    engine::Vec2 to;
    float seconds;
  } steps[] = {{{1.3f, 0.8f}, 0.1f},  {{1.0f, 1.0f}, 0.1f},  {{1.0f, 1.2f}, 0.05f},
               {{1.0f, 1.0f}, 0.05f}, {{1.0f, 1.1f}, 0.02f}, {{1.0f, 1.0f}, 0.02f}};
  for (const auto& step : steps) chain.append(tweens->scale(target, step.to, step.seconds));
}

void trashOnDoubleTap(OrderServingScript& dish, Table* table) {
  dish.applyDoubleTapRule([&dish, table] {
    if (!table) {
      engine::logError(dish.gameObject().name(), ": no level controller to throw it away");
      return;
    }
    table->trashItem(&dish.gameObject());
    // Only the report to the side target depends on the economy; the dish has gone to the table's
    // bin step by then.
    if (GameEconomy* economy = station_steps::economy("the bin event of a dessert")) {
      table->setSideTargetStatus(economy->binStatusNumber);
    }
  });
}

void showMachineLevel(ReadyToServeItems& dish, const std::string& levelKey) {
  const int level = station_steps::preference(dish, levelKey);
  dish.unlockNumber = level;
  // The two picture lists are looked up separately: a null result from one leaves that picture as
  // it was and does not stop the other.
  if (const std::string* s =
          station_steps::spriteForLevel(dish.upgradeTableImages, level, dish, "upgradeTableImages")) {
    dish.servingImage = *s;
  }
  if (const std::string* s =
          station_steps::spriteForLevel(dish.upgradeImages, level, dish, "upgradeImages")) {
    station_steps::showSprite(&dish.gameObject(), *s, true);
  }
}

void findTable3Id(OrderServingScript& dish) {
  if (ProductsGame* catalogue = ProductsGame::instance.get()) {
    dish.idOfProduct = catalogue->findIdsOfTable3(dish.orderNames);
  } else {
    engine::logError(dish.gameObject().name(), ": no dish catalogue; the dish id stays ", dish.idOfProduct);
  }
}

// The fill Image must sit on the dial's first child. Without it the ring still scales in, but the
// steps that shrink and hide it are not set up.
void runTimer(Maker& machine, float seconds) {
  engine::GameObject* dial = machine.timer.get();
  auto* tweens = machine.world().system<engine::TweenSystem>();
  if (!dial || !tweens) return;
  engine::GameObject* fillObject = dial->child(0);
  auto* fill = fillObject ? fillObject->getComponent<engine::Image>() : nullptr;
  if (fill) fill->setFillAmount(0.0f);
  dial->setActive(true);
  engine::Ref<engine::GameObject> ring(dial);
  tweens->scale(*dial, 0.8f, 0.2f).onComplete([ring, tweens] {
    if (ring) tweens->scale(*ring, 0.7f, 0.2f);
  });
  if (!fill) return;
  // Hiding waits for the fill and then for a 0.1 second shrink, so a 5 second run keeps the ring
  // in view for about 5.1 seconds.
  tweens->fill(*fill, 1.0f, seconds).onComplete([ring, tweens] {
    if (!ring) return;
    tweens->scale(*ring, 0.7f, 0.1f).onComplete([ring] {
      if (ring) ring->setActive(false);
    });
  });
}

void after(Maker& machine, engine::GameObject& clock, float seconds, void (*end)(Maker&)) {
  auto* tweens = machine.world().system<engine::TweenSystem>();
  // Without tweens there is no clock, so `end` runs at once and the machine is not left waiting.
  if (!tweens) {
    end(machine);
    return;
  }
  engine::Ref<Maker> self(&machine);
  // The target scale is the one the clock already has, and negative seconds count as 0. The clock
  // must keep its tweens until the end: squash on the same object would kill them.
  tweens->scale(clock, clock.localScale(), std::max(seconds, 0.0f)).onComplete([self, end] {
    if (Maker* m = self.get()) end(*m);
  });
}

engine::GameObject& copyProduct(Maker& machine, engine::GameObject& product, const std::string* picture) {
  engine::GameObject& copy = machine.world().instantiate(product, &machine.gameObject());
  copy.setPosition(product.position());
  copy.setLocalRotation(0.0f);
  copy.setActive(true);
  copy.setLocalScale({0.5f, 0.5f});
  if (auto* image = copy.getComponent<engine::Image>()) {
    // A null `picture` keeps the product's own sprite. The natural size is set after the sprite,
    // so it fits the picture finally shown.
    if (picture) image->setSprite(*picture);
    image->setNativeSize();
    image->setRaycastTarget(true);
  }
  return copy;
}

void handToHolders(Maker& machine, engine::GameObject& dish) {
  if (MakerManager* manager = machine.makerManager.get()) {
    manager->sendReadyToServeItemOnPosition(&dish);
  } else {
    engine::logError("Machine ", machine.gameObject().name(), ": no maker manager; ", dish.name(),
                     " thrown away");
    dish.destroy();
  }
}

}  // namespace table3_support
