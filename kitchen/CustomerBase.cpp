/*
 * Takes a pooled customer through one visit as a chain of callbacks: the walk to the seat opens
 * the order box, the open box loads the dishes and starts the patience routine, and the last dish
 * or an empty bar leads to payment, closing the box and walking out. visit_ goes up with each
 * send, and a walk, box or dish callback that finds it changed does nothing, so an old visit
 * cannot disturb a new one. paying_ and quitting_ let payment and departure begin once per visit.
 * Virtual hooks pass bookings and reports to the derived class.
 */
#include "kitchen/CustomerBase.h"

#include <algorithm>

#include "data/AchievmentAndMissionHandler.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerStayPosition.h"
#include "kitchen/IngridientName.h"
#include "kitchen/OrderBubble.h"
#include "kitchen/Table.h"

namespace {

void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

void setShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject().setActive(shown);
}

SoundManager* sound() { return SoundManager::_instance.get(); }

// Runs `action` after `seconds` of game time, as a timeline tied to `owner` (it dies with it).
void afterDelay(engine::GameObject& owner, float seconds, std::function<void()> action) {
  auto* tweens = owner.world().system<engine::TweenSystem>();
  // Without a tween system nothing can time the wait, so the action runs at once instead of being
  // lost.
  if (!tweens) {
    action();
    return;
  }
  tweens->sequence().appendInterval(seconds).appendCallback(std::move(action)).setTarget(owner);
}

}  // namespace

// Null when the customer has no manager or the manager has no table, so callers need a single
// check for both.
Table* CustomerBase::table() const { return customerManager ? customerManager->table.get() : nullptr; }

engine::Animator* CustomerBase::animator() const {
  return body ? body->getComponent<engine::Animator>() : nullptr;
}

void CustomerBase::setTrigger(const char* trigger) const {
  if (engine::Animator* a = animator()) a->setTrigger(trigger);
}

// Can be called with no routine running; clearing the handle makes a second call do nothing.
void CustomerBase::stopPatience() {
  if (patienceRoutine) stopRoutine(patienceRoutine);
  patienceRoutine = {};
}

// --- Arrival ---------------------------------------------------------------------------------------

void CustomerBase::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber) {
  // Raised before anything else, so callbacks left over from the previous visit stand down even if
  // their tween is not one of the two killed below.
  visit_ += 1;
  paying_ = false;
  quitting_ = false;
  auto* tweens = world().system<engine::TweenSystem>();
  if (tweens) {
    tweens->kill(walkTween_);
    tweens->kill(boxTween_);
  }

  // Has to come before the time and the order are set below, because it puts timeOfCustomer back
  // to the full totalTime and empties orderID.
  resetThing();
  if (!bodySprites.empty() && body) {
    if (engine::GameObject* picture = body->child(1)) {
      if (auto* image = picture->getComponent<engine::Image>()) image->setSprite(bodySprites[0]);
    }
  }
  gameObject().setActive(true);

  targetedNumber = targetedObjectNumber;
  // The number picks the sprite, and one outside the list leaves the old sprite in place. Only
  // number 2 shows its picture during the wait; with the others it first appears at payment.
  if (targetedImage) {
    setShown(targetedImage, false);
    if (targetedObjectNumber >= 0 && targetedObjectNumber < static_cast<int>(imagesOfTarget.size())) {
      targetedImage->setSprite(imagesOfTarget[static_cast<std::size_t>(targetedObjectNumber)]);
      targetedImage->setNativeSize();
    }
    if (targetedObjectNumber == 2) setShown(targetedImage, true);
  }

  engine::Ref<CustomerBase> self(this);
  const int visit = visit_;
  auto arrived = [self, visit] {
    CustomerBase* c = self.get();
    if (!c || c->visit_ != visit || c->quitting_) return;
    c->gameObject().setLocalScale({c->scale, c->scale});
    c->setTrigger("Idle");
    c->openOrderBox();
  };
  if (CustomerStayPosition* seat = customerStayPosition.get(); seat && tweens) {
    walkTween_ = tweens
                     ->move(gameObject(), seat->gameObject().position(), seat->timeToReachPosition,
                            engine::TweenSpace::World)
                     .onComplete(arrived);
  } else {
    engine::logError("Customer ", gameObject().name(), " was sent without a seat");
    arrived();
  }

  // Smaller orders get less patience: with a totalTime of 60, one dish gives 20 seconds, two give
  // 30, and three keep the 60 that resetThing has set.
  const std::size_t dishes = orderIDs.size();
  if (dishes == 1) {
    timeOfCustomer = static_cast<float>(totalTime) / 3.0f;
  } else if (dishes == 2) {
    timeOfCustomer = static_cast<float>(totalTime) * 0.5f;
  }
  if (dishes == 0) return;
  orderID = orderIDs;
}

void CustomerBase::resetThing() {
  // The negative x scale mirrors a right-side customer for the walk; arrival sets it positive
  // again.
  if (isOnRight) gameObject().setLocalScale({-scale, scale});
  // gotFood may have slid a slot to another place during the last visit, so each one goes back to
  // its own position.
  for (std::size_t i = 0; i < ordersPositions.size() && i < orders.size(); ++i) {
    if (orders[i]) orders[i]->setLocalPosition(ordersPositions[i]);
  }
  rewardOfItems = 0;
  timeOfCustomer = static_cast<float>(totalTime);
  orderID.clear();
  if (patienceBar && !patienceBars.empty()) patienceBar->setSprite(patienceBars[0]);
  dishesServed = 0;
  isAngery = false;
  isTimeOut = false;
}

void CustomerBase::openOrderBox() {
  engine::Ref<CustomerBase> self(this);
  const int visit = visit_;
  auto opened = [self, visit] {
    CustomerBase* c = self.get();
    if (!c || c->visit_ != visit || c->quitting_) return;
    c->onOrderBoxOpened();
    c->loadOrders();
  };
  if (orderBox) {
    if (auto* bubble = orderBox->getComponent<OrderBubble>()) bubble->fitTo(static_cast<int>(orderID.size()));
  }
  auto* tweens = world().system<engine::TweenSystem>();
  // Without a box animation the order still loads, so the visit goes on to the waiting stage.
  if (!orderBox || !tweens) {
    setShown(orderBox.get(), true);
    opened();
    return;
  }
  orderBox->setActive(true);
  tweens->kill(boxTween_);
  // The box stretches to 0.7 by 0.9 and settles at 0.8, and the dishes load only after these 0.4
  // seconds.
  boxTween_ = tweens->sequence()
                  .append(tweens->scale(*orderBox, engine::Vec2{0.7f, 0.9f}, 0.2f))
                  .append(tweens->scale(*orderBox, 0.8f, 0.2f))
                  .appendCallback(opened)
                  .setTarget(*orderBox);
}

// Slot i shows dish i, and child j of that slot shows ingredient j; whatever has no counterpart is
// skipped. A dish without a slot gets no picture but is still sent to the tutorial. Patience
// starts once all dishes are laid out.
void CustomerBase::loadOrders() {
  if (SoundManager* s = sound()) s->loadOrderSound(1.0f);
  Table* level = table();
  const int gp = level ? level->gpNumber : 0;
  const ProductsGame* catalogue = ProductsGame::instance.get();

  for (std::size_t i = 0; i < orderID.size(); ++i) {
    const std::string& dish = orderID[i];
    engine::GameObject* slot = i < orders.size() ? orders[i].get() : nullptr;
    if (slot) {
      slot->setActive(true);
      const std::vector<std::string>* ingredients =
          catalogue ? catalogue->getIngridientsList(dish, gp) : nullptr;
      if (ingredients) {
        for (std::size_t j = 0; j < ingredients->size() && j < slot->childCount(); ++j) {
          engine::GameObject* icon = slot->child(j);
          icon->setActive(true);
          const std::string& ingredient = (*ingredients)[j];
          if (auto* name = icon->getComponent<IngridientName>()) name->ingridientName = ingredient;
          if (auto* image = icon->getComponent<engine::Image>()) {
            if (auto sprite = catalogue->getSprite(ingredient, gp)) image->setSprite(*sprite);
            image->setNativeSize();
          }
          if (endsSlotAfter(dish, *icon)) break;
        }
      } else {
        engine::logError("Customer: no ingredients for dish \"", dish, "\" of restaurant ", gp);
      }
    }
    // The flag is set before the timer routine starts, which then shows the bar but does not drain
    // it, so a tutorial customer waits without a limit.
    if (level && (level->levelNumber == level->tutorialLevel || level->isUnlockItemTutorial)) {
      noAngryMode = true;
      sendTutorialId(*level, dish);
    }
  }

  isWaiting = true;
  // A routine still running has to stop first, since two of them would take two seconds off
  // timeOfCustomer for each second waited.
  stopPatience();
  patienceRoutine = startRoutine(startTimerOfCustomer());
}

// --- Waiting ---------------------------------------------------------------------------------------

engine::Routine CustomerBase::startTimerOfCustomer() {
  // The bar is measured against the time at the start of this routine and not against totalTime,
  // so a customer with 20 seconds begins with a full bar. He turns angry at half of it, when 10
  // are left.
  const float start = timeOfCustomer;
  const float half = start * 0.5f;
  if (patienceBar) setShown(patienceBar->gameObject().parent(), true);
  if (noAngryMode) co_return;

  for (;;) {
    if (patienceBar) patienceBar->setFillAmount(start > 0.0f ? timeOfCustomer / start : 0.0f);
    if (timeOfCustomer <= half) {
      // isAngery makes the voice, the bar's second sprite and the warning sound come once,
      // although this branch is entered on each later tick as well.
      if (!isAngery) {
        angrySound();
        if (patienceBar && patienceBars.size() > 1) patienceBar->setSprite(patienceBars[1]);
        if (SoundManager* s = sound()) s->wrongPickSound(1.0f);
      }
      isAngery = true;
      setShown(targetedImage, false);
    }
    if (timeOfCustomer <= 0.0f) {
      // This routine ends here; nothing must stop it from inside.
      patienceRoutine = {};
      if (customerManager) {
        const GameEconomy* economy = GameEconomy::instance.get();
        customerManager->customerIsAngry(economy ? economy->customerAngryStatusNumber : 1);
      }
      if (AchievmentAndMissionHandler* achievements = AchievmentAndMissionHandler::instance.get()) {
        achievements->BEING_LAZY(1);
      }
      angrySound();
      isTimeOut = true;
      // Running out of time uses the same payment as a finished order, so dishes already served
      // are still paid for. collectReward calls stopPatience, which finds the handle cleared above
      // and leaves this coroutine alone.
      collectReward();
      co_return;
    }
    // The checks come before the wait, so a start of 20 ends after 20 waits. A fraction rounds up:
    // 16.67 still has 0.67 left after 16 waits and ends at -0.33 after the 17th.
    co_await engine::wait(1.0);
    timeOfCustomer -= 1.0f;
  }
}

// Marks one dish as received. The slot's icons give way to its last child, the mark, which pops
// for 0.3 seconds; afterMark then clears the slot and either moves a remaining dish or starts the
// payment. If patience runs out during the pop, that payment comes first and afterMark stands
// down.
void CustomerBase::gotFood(int orderNumber) {
  happySound();
  engine::Ref<CustomerBase> self(this);
  const int visit = visit_;
  auto afterMark = [self, visit, orderNumber] {
    CustomerBase* c = self.get();
    if (!c || c->visit_ != visit || c->quitting_ || c->paying_) return;
    const std::size_t served = static_cast<std::size_t>(orderNumber);
    if (served < c->orders.size()) {
      if (engine::GameObject* slot = c->orders[served].get()) {
        if (slot->childCount() > 0) slot->child(slot->childCount() - 1)->setActive(false);
        slot->setActive(false);
      }
    }
    engine::GameObject* firstActive = nullptr;
    for (const auto& slot : c->orders) {
      if (slot && slot->activeSelf()) {
        firstActive = slot.get();
        break;
      }
    }
    if (firstActive) {
      // Closes the gap in the row. When slot 1 of a two-dish order is served, slot 0 is the first
      // active one and slides to slot 1's place. Serving the last slot, index 2 of three, moves
      // nothing.
      if (served + 1 == c->orders.size() || c->orders.size() < 2 || !c->orders[1]) return;
      if (auto* tweens = c->world().system<engine::TweenSystem>()) {
        tweens->move(*firstActive, c->orders[1]->localPosition(), 0.3f);
      }
      return;
    }
    // Reached when no dish slot is active any more; a timeout goes straight to collectReward and
    // skips these counts.
    if (AchievmentAndMissionHandler* achievements = AchievmentAndMissionHandler::instance.get()) {
      achievements->GOOD_DAY(1);
      achievements->CUSTOMER_BONUS(1);
      achievements->FAMOUS_RESTAURANT_IN_TOWN(1);
      achievements->POPULAR_RESTAURANT(1);
    }
    c->collectReward();
  };

  const std::size_t index = static_cast<std::size_t>(orderNumber);
  engine::GameObject* slot = index < orders.size() ? orders[index].get() : nullptr;
  auto* tweens = world().system<engine::TweenSystem>();
  // With nothing to animate the follow-up runs directly, so the dish still counts toward finishing
  // the order.
  if (!slot || slot->childCount() == 0 || !tweens) {
    afterMark();
    return;
  }
  for (const auto& child : slot->children()) child->setActive(false);
  engine::GameObject& mark = *slot->child(slot->childCount() - 1);
  mark.setActive(true);
  tweens->sequence()
      .append(tweens->scale(mark, 1.2f, 0.2f))
      .append(tweens->scale(mark, 1.0f, 0.1f))
      .appendCallback(afterMark)
      .setTarget(gameObject());
}

void CustomerBase::showComboText(int comboNumber, int orderNumber) {
  if (!coinsText) return;
  engine::GameObject& text = coinsText->gameObject();
  coinsText->setText("+" + std::to_string(comboNumber) + "DISH \n COMBO");
  auto* tweens = world().system<engine::TweenSystem>();
  // An earlier combo may still be animating, and its last step would hide the label in the middle
  // of this one.
  if (tweens) {
    tweens->kill(*coinsText);
    tweens->kill(text);
  }
  const std::size_t index = static_cast<std::size_t>(orderNumber);
  if (index < orders.size() && orders[index]) text.setPosition(orders[index]->position());
  text.setActive(true);
  // Without tweens the label stays up until quitCustomer hides it.
  if (!tweens) return;
  engine::Ref<engine::GameObject> label(&text);
  tweens->sequence()
      .append(tweens->scale(text, 1.7f, 0.4f))
      .append(tweens->scale(text, 1.2f, 1.0f))
      .appendCallback([label] { setShown(label.get(), false); })
      .setTarget(text);
}

// --- Paying and leaving ----------------------------------------------------------------------------

void CustomerBase::collectReward() {
  // Both the last dish's mark and the patience timer can lead here; the first one to arrive pays,
  // and the other returns, so a visit is booked once.
  if (paying_ || quitting_) return;
  paying_ = true;
  // What this visit earned, as it stands now: the booking at the end of the icon flight must not
  // read a later visit's values.
  const int reward = rewardOfItems;
  const int dishes = dishesServed;
  const bool angry = isAngery;
  const int visit = visit_;

  stopPatience();
  onPaymentBegun();
  setShown(coinsParticles.get(), false);
  if (SoundManager* s = sound()) s->coinsAddSound(1.0f);
  if (coinsCollectText) coinsCollectText->setText("+" + std::to_string(reward));

  if (targetedNumber == 0 && reward > 0) setShown(coinsParticles.get(), true);
  // The icon needs a reward and at least one served dish, and number 2 also needs a customer who
  // is not angry. With a reward of 30 for 2 dishes, an angry customer of number 2 shows no icon,
  // yet the same values are booked.
  const bool showIcon = reward != 0 && dishes != 0 && !(targetedNumber == 2 && angry);
  setShown(targetedImage, showIcon);
  if (showIcon && coinsCollectText) coinsCollectText->gameObject().setActive(true);

  auto* tweens = world().system<engine::TweenSystem>();
  // The text travels to entry 0 and, once hidden, returns to entry 1 for the next payment.
  if (tweens && coinsCollectText && textPositions.size() >= 2) {
    engine::Ref<engine::GameObject> label(&coinsCollectText->gameObject());
    const engine::Vec2 rest = textPositions[1];
    tweens->move(*label, textPositions[0], 1.0f).onComplete([label, rest] {
      if (engine::GameObject* l = label.get()) {
        l->setActive(false);
        l->setLocalPosition(rest);
      }
    });
  }

  engine::Ref<CustomerBase> self(this);
  // The booking goes ahead even if the customer has been sent again in the meantime, so the
  // earnings are not lost. Quitting is tied to the visit number, because an old payment must not
  // end a newer visit.
  auto booked = [self, reward, dishes, angry, visit] {
    CustomerBase* c = self.get();
    if (!c) return;
    c->bookPayment(reward, dishes, angry);
    setShown(c->targetedImage, false);
    if (c->targetedImage && !c->positionsOfMoveTargetImages.empty()) {
      if (auto* t = c->world().system<engine::TweenSystem>()) {
        t->move(c->targetedImage->gameObject(), c->positionsOfMoveTargetImages[0], 0.1f);
      }
    }
    if (c->visit_ == visit) c->quitCustomer();
  };
  if (!tweens) {
    booked();
    return;
  }
  auto& flight = tweens->sequence();
  // The icon flies to entry 2 and then to entry 1, and goes back to entry 0 after it is hidden.
  // The plain interval equals the flight, 0.2 + 0.4 = 0.6 seconds, so the booking comes at the
  // same moment either way.
  if (targetedImage && positionsOfMoveTargetImages.size() >= 3) {
    engine::GameObject& icon = targetedImage->gameObject();
    flight.append(tweens->move(icon, positionsOfMoveTargetImages[2], 0.2f))
        .append(tweens->move(icon, positionsOfMoveTargetImages[1], 0.4f));
  } else {
    flight.appendInterval(0.6f);
  }
  flight.appendCallback(booked).setTarget(gameObject());
}

// Ends the waiting and closes the box, after which leaveSeat gives up the seat and starts the walk
// out. quitting_ goes up first, so an arrival or opening callback still pending cannot bring the
// order back.
void CustomerBase::quitCustomer() {
  if (quitting_) return;
  quitting_ = true;
  isWaiting = false;
  stopPatience();
  for (const auto& slot : orders) {
    if (!slot) continue;
    for (const auto& child : slot->children()) child->setActive(false);
    slot->setActive(false);
  }
  if (coinsText) coinsText->gameObject().setActive(false);
  offPatienceBar();

  auto* tweens = world().system<engine::TweenSystem>();
  // He may be told to leave while still walking in or while the box is opening, and those tweens
  // would work against the closing.
  if (tweens) {
    tweens->kill(walkTween_);
    tweens->kill(boxTween_);
  }
  engine::Ref<CustomerBase> self(this);
  const int visit = visit_;
  auto closed = [self, visit] {
    CustomerBase* c = self.get();
    // Unlike the arrival callbacks, this one has to run while quitting_ is set, so it compares the
    // visit number alone.
    if (!c || c->visit_ != visit) return;
    setShown(c->orderBox.get(), false);
    c->leaveSeat();
  };
  if (!tweens) {
    closed();
    return;
  }
  if (orderBox) {
    boxTween_ = tweens->sequence()
                    .append(tweens->scale(*orderBox, 1.0f, 0.2f))
                    .append(tweens->scale(*orderBox, 0.3f, 0.2f))
                    .appendCallback(closed)
                    .setTarget(gameObject());
  } else {
    // Waits as long as the closing animation takes, 0.2 + 0.2 seconds, so the seat is given up at
    // the same moment with or without a box.
    boxTween_ = tweens->sequence().appendInterval(0.4f).appendCallback(closed).setTarget(gameObject());
  }
}

void CustomerBase::leaveSeat() {
  CustomerStayPosition* seat = customerStayPosition.get();
  if (!seat) return;
  const float duration = seat->timeToOutPosition;
  // Frees the seat before the walk out starts, so the next customer can be sent while this one is
  // still leaving.
  sendNextCustomer();
  setTrigger("Move");
  if (isOnRight) gameObject().setLocalScale({-scale, scale});

  engine::Ref<CustomerBase> self(this);
  const int visit = visit_;
  auto gone = [self, visit] {
    CustomerBase* c = self.get();
    if (!c || c->visit_ != visit) return;
    c->isSent = false;
    c->gameObject().setActive(false);
    setShown(c->coinsParticles.get(), false);
    if (c->positionsOfCustomer.size() > 1) c->gameObject().setPosition(c->positionsOfCustomer[1]);
    c->onWalkedOut();
    // Comes last because the queue may send this same object again, which would reset the mood
    // that onWalkedOut reports. sendNextCustomer has already asked the queue once for the free
    // seat; this time the customer himself is free too.
    if (CustomerManager* queue = c->customerManager.get()) queue->sendWaitingCustomers();
  };
  auto* tweens = world().system<engine::TweenSystem>();
  // Entry 0 is the exit, and entry 1 is where he is put back once hidden. With no entries he
  // stands still for the length of the walk and then disappears.
  const engine::Vec2 exit = positionsOfCustomer.empty() ? gameObject().position() : positionsOfCustomer[0];
  if (!tweens) {
    gone();
    return;
  }
  walkTween_ = tweens->move(gameObject(), exit, duration, engine::TweenSpace::World).onComplete(gone);
}

void CustomerBase::offPatienceBar() {
  if (!patienceBar) return;
  setShown(patienceBar->gameObject().parent(), false);
  // A refill still running would go on writing partial amounts over the full bar set below.
  if (auto* tweens = world().system<engine::TweenSystem>()) tweens->kill(*patienceBar, true);
  patienceBar->setFillAmount(1.0f);
}

// Taking member pointers keeps the choice by isMan and the check for a missing sound manager in
// one place for all moods.
void CustomerBase::voice(void (SoundManager::*male)(float), void (SoundManager::*female)(float)) const {
  if (SoundManager* s = sound()) (s->*(isMan ? male : female))(1.0f);
}

void CustomerBase::happySound() {
  voice(&SoundManager::maleHappySound, &SoundManager::femaleHappySound);
  setTrigger("Happy");
}

void CustomerBase::angrySound() {
  voice(&SoundManager::maleAngrySound, &SoundManager::femaleAngrySound);
  setTrigger("Angry");
}

void CustomerBase::waitSound() { voice(&SoundManager::maleWaitingSound, &SoundManager::femaleWaitingSound); }

// Both sides of the seat link are cleared before the level and the queue are told, so they already
// find the seat empty.
void CustomerBase::sendNextCustomer() {
  if (CustomerStayPosition* seat = customerStayPosition.get()) {
    seat->isOccupied = false;
    seat->customerHoldingSpace = nullptr;
  }
  customerStayPosition = nullptr;
  orderID.clear();
  stopPatience();
  reportCustomerLeft();
  if (CustomerManager* queue = customerManager.get()) queue->sendWaitingCustomers();
}

// --- Cupcake -----------------------------------------------------------------------------------------

void CustomerBase::giveCupCakeToCustomer(engine::GameObject* cupCake, std::function<void(bool)> landed) {
  if (SoundManager* s = sound()) s->sparckleSound(1.0f);
  engine::Ref<CustomerBase> self(this);
  engine::Ref<engine::GameObject> copy(cupCake);
  const int visit = visit_;
  // Whether the cupcake is taken is decided on landing and not at the tap, because the customer
  // may begin to pay during the 0.3 seconds of flight. The copy is destroyed and landed gets its
  // answer in both cases.
  auto arrive = [self, copy, visit, landed] {
    if (engine::GameObject* c = copy.get()) c->destroy();
    CustomerBase* who = self.get();
    const bool taken = who && who->stillWaitingIn(visit);
    if (!taken) engine::logDebug("Customer: the cupcake found its customer gone; it is not spent");
    if (landed) landed(taken);
    if (taken) who->refreshCustomer();
  };
  auto* tweens = world().system<engine::TweenSystem>();
  if (!cupCake || !tweens) {
    arrive();
    return;
  }
  tweens->move(*cupCake, gameObject().position(), 0.3f, engine::TweenSpace::World).onComplete(arrive);
}

void CustomerBase::refreshCustomer() {
  // The drain has to stop before the refill, or both would write the bar at once.
  stopPatience();
  auto* tweens = world().system<engine::TweenSystem>();
  if (tweens && patienceBar) tweens->kill(*patienceBar);
  setTrigger("Idle");
  engine::Ref<CustomerBase> self(this);
  const int visit = visit_;
  auto refilled = [self, visit] {
    CustomerBase* c = self.get();
    // The last dish's mark can finish during the refill, so the visit is checked again; a paying
    // customer must not get a new timer.
    if (!c || !c->stillWaitingIn(visit)) return;
    c->isAngery = false;
    if (c->targetedNumber == 2) setShown(c->targetedImage, true);
    const Table* level = c->table();
    // The cut for small orders is not applied here. With no level and a totalTime of 60, a
    // one-dish customer who began with 20 seconds now gets 60.
    c->timeOfCustomer = static_cast<float>(level ? level->targetLCustomerTime : c->totalTime);
    if (c->gameObject().activeInHierarchy()) c->patienceRoutine = c->startRoutine(c->startTimerOfCustomer());
  };
  if (tweens && patienceBar) {
    tweens->fill(*patienceBar, 1.0f, 0.2f).onComplete(refilled);
  } else {
    afterDelay(gameObject(), 0.2f, refilled);
  }
}

// --- Operations no level calls -------------------------------------------------------------------

void CustomerBase::resetCustomer() {
  stopPatience();
  // Clears the earnings before he leaves, and quitCustomer does not go through collectReward, so a
  // visit reset before payment books nothing.
  resetThing();
  if (isSent) quitCustomer();
}

// Freezes the wait: timeOfCustomer and the bar keep their last values.
void CustomerBase::stopTimer() {
  stopPatience();
  if (patienceBar) {
    if (auto* tweens = world().system<engine::TweenSystem>()) tweens->kill(*patienceBar);
  }
}

void CustomerBase::checkIfIsAutoServe() {
  if (!isAutoServeOn) return;
  askForServePass();
}

void CustomerBase::autoServePowerUpisActive() { isAutoServeOn = true; }

// A wait already running keeps its time; the new total is read at the next reset, or by a refill
// without a level.
void CustomerBase::setTimeOfCustomer(int setTimer) { totalTime = setTimer; }

void CustomerBase::removeIdFromList(const std::string& id) {
  // Removes the first match only, so an order with the same dish twice keeps the other one.
  if (auto it = std::find(orderID.begin(), orderID.end(), id); it != orderID.end()) orderID.erase(it);
}

// collectReward books this count, and with 0 it shows no reward icon.
void CustomerBase::getDishesAndSet() { dishesServed += 1; }

void CustomerBase::visitFields(engine::FieldVisitor& v) {
  v("customerManager", customerManager);
  v("customerStayPosition", customerStayPosition);
  v("orderBox", orderBox);
  v("orders", orders);
  v("coinsParticles", coinsParticles);
  v("body", body);
  v("positionsOfCustomer", positionsOfCustomer);
  v("positionsOfMoveTargetImages", positionsOfMoveTargetImages);
  v("textPositions", textPositions);
  v("ordersPositions", ordersPositions);
  v("patienceBar", patienceBar);
  v("targetedImage", targetedImage);
  v("coinsText", coinsText);
  v("coinsCollectText", coinsCollectText);
  v("patienceBars", patienceBars);
  v("imagesOfTarget", imagesOfTarget);
  v("bodySprites", bodySprites);
  v("isAutoServeOn", isAutoServeOn);
  v("isOnRight", isOnRight);
  v("orderID", orderID);
  v("timeOfCustomer", timeOfCustomer);
  v("isTimeOut", isTimeOut);
  v("isWaiting", isWaiting);
  v("isSent", isSent);
  v("isAngery", isAngery);
  v("isMan", isMan);
  v("rewardOfItems", rewardOfItems);
  v("targetedNumber", targetedNumber);
  v("dishesServed", dishesServed);
  v("totalTime", totalTime);
  v("scale", scale);
  // The derived class adds its fields here, ahead of noAngryMode, which stays the last one
  // visited.
  visitOwnFields(v);
  v("noAngryMode", noAngryMode);
}
