/*
 * Pairs waiting orders with free customers and free seats, then matches tapped dishes to those
 * orders. An order enters pendingSends_ and leaves it when both a pool customer and a seat are
 * free; the customer then joins customerOnTableList, whose send order decides who is served first.
 * A tap marks the matching slot at once and starts the dish's flight, while coins and combo are
 * booked only on arrival, if the same visit is still waiting. Payments, departures, tutorial ids
 * and serve passes go on to the table.
 */
#include "kitchen/CustomerManager.h"

#include <algorithm>

#include "data/AchievmentAndMissionHandler.h"
#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/GamePreferences.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/ParticleEffect.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerStayPosition.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/Table.h"
#include "kitchen/Tutorial.h"
#include "services/analytics/AnalyticsManager.h"

PANQUETTE_REGISTER_COMPONENT(CustomerManager);

namespace {

// Overwrites the dish id in a slot at the tap, so a second dish of the same kind cannot match that
// slot while the first is still flying.
const std::string kOrderServed = "Order Served";

void setTrail(engine::GameObject& item, bool on) {
  if (auto* trail = item.getComponentInChildren<engine::ParticleEffect>(true)) {
    if (on) {
      trail->play();
    } else {
      trail->stop();
    }
  }
}

}  // namespace

void CustomerManager::setTotalTimeOfCustomer(int targetLCustomerTime) {
  for (const auto& c : customer) {
    if (c) c->totalTime = targetLCustomerTime;
  }
}

// Even with a seat free the order goes through the queue, so a new one never overtakes an older
// one still waiting.
void CustomerManager::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int isThumbsUpTarget) {
  pendingSends_.push_back(PendingSend{orderIDs, isThumbsUpTarget});
  sendWaitingCustomers();
}

// Each pass sends one order or returns, so the loop ends. The free lists are rebuilt every pass
// because the last one used up a customer and a seat: with three orders, two free seats and enough
// customers, two go out and the third stays at the front.
void CustomerManager::sendWaitingCustomers() {
  while (!pendingSends_.empty()) {
    // A customer is taken from the pool only once a seat is known to be free too, so a send that
    // finds either missing loses nobody and simply waits for the next one to come free.
    for (const auto& c : customer) {
      if (c && !c->isSent) chooseCustomer.push_back(c);
    }
    for (const auto& seat : customerStayPosition) {
      if (seat && !seat->isOccupied) chooseCustomerPosition.push_back(seat);
    }
    if (chooseCustomer.empty() || chooseCustomerPosition.empty()) {
      engine::logDebug("CustomerManager: no free ", chooseCustomer.empty() ? "customer" : "seat", "; ",
                       pendingSends_.size(), " send(s) wait for one");
      // The scratch lists are fields and outlive the call, so both ways out of a pass must empty
      // them; leftovers would offer customers or seats that are already taken.
      chooseCustomer.clear();
      chooseCustomerPosition.clear();
      return;
    }
    auto* random = world().service<engine::Random>();
    auto pick = [random](std::size_t count) {
      // Without a Random service the first free entry is taken.
      return random ? static_cast<std::size_t>(random->range(0, static_cast<int>(count))) : std::size_t{0};
    };
    Customer* chosen = chooseCustomer[pick(chooseCustomer.size())].get();
    CustomerStayPosition* seat = chooseCustomerPosition[pick(chooseCustomerPosition.size())].get();
    chooseCustomer.clear();
    chooseCustomerPosition.clear();

    // Taken out of the queue before the customer is started, so a nested pass could not send the
    // same order twice.
    PendingSend send = std::move(pendingSends_.front());
    pendingSends_.pop_front();

    // Both flags are set here because the next pass filters on them; the seat must also be
    // assigned before the customer is told to walk to it.
    chosen->isSent = true;
    seat->isOccupied = true;
    seat->customerHoldingSpace = chosen;
    customerOnTableList.emplace_back(chosen);
    chosen->Customer_Number = Customer_Count_For_Level;
    Customer_Count_For_Level += 1;
    chosen->customerStayPosition = seat;
    chosen->sendCustomerWithOrder(send.orderIDs, send.task);
  }
}

// Goes through customers in send order and their slots from the first, and stops at the first
// match, so one dish fills one slot. For an order of A, B, A the first tapped A fills slot 0 and
// the next one slot 2.
void CustomerManager::clickedOnItem(engine::GameObject* clickedItem) {
  auto* item = clickedItem ? clickedItem->getComponent<OrderServingScript>() : nullptr;
  if (!item) {
    engine::logDebug("CustomerManager: the tapped object is no servable dish");
    return;
  }
  if (item->isSentToCustomer || item->isBeingTrashed) {
    engine::logDebug("CustomerManager: ", clickedItem->name(), " is already on its way; the tap is ignored");
    return;
  }
  // Copied: serving changes no list entry now, but a customer may be freed meanwhile.
  const auto waiting = customerOnTableList;
  for (const auto& ref : waiting) {
    Customer* c = ref.get();
    if (!c || !c->isWaiting) continue;
    for (std::size_t slot = 0; slot < c->orderID.size(); ++slot) {
      const std::string id = c->orderID[slot];
      engine::logDebug("item clicked ID::", item->idOfProduct, "  and id of order is ::", id);
      if (id != item->idOfProduct) continue;

      if (SoundManager* sound = SoundManager::_instance.get()) sound->itemThrowSound(1.0f);
      // Set before the flight starts, so another tap on the same dish is turned away by the check
      // above.
      item->isSentToCustomer = true;
      engine::logDebug("Customer order Served :: ", id);
      GameEconomy* economy = GameEconomy::instance.get();
      auto& prefs = GamePreferences::of(world());
      const int level = economy ? economy->levelNumber : 0;
      AnalyticsManager::TriggerFirebaseEvent("Order Serve" + id + " of K" +
                                             std::to_string(prefs.getInt("Restraunt", 0)) + " L" +
                                             std::to_string(level));
      c->orderID[slot] = kOrderServed;
      item->resetProductID();
      serveItem(c, static_cast<int>(slot), item);
      engine::logDebug("Tutorial stopped after serving. ");
      if (Tutorial* tutorial = Tutorial::instance.get()) {
        tutorial->offTutorial();
        tutorial->TutorialInProgress = false;
      }
      // The key depends on the level and is written only while it still reads 0, so later dishes
      // on that level leave it alone. Without a GameEconomy, level 0 is used.
      const std::string statusKey = GameConstants::firstLevelStatusKey(level);
      if (prefs.getInt(statusKey, 0) == 0) {
        engine::logDebug("setting the player pref for level.");
        prefs.setInt(statusKey, 1);
      }
      return;
    }
  }
  // Reached only when no waiting customer has an open slot for this dish; a tap that serves has
  // returned before this.
  item->increaseDoubleTapCounter();
}

// Flies to the order slot, or to the customer himself when that slot does not exist.
void CustomerManager::serveItem(Customer* customer, int orderNumber, OrderServingScript* item) {
  if (!customer || !item) return;
  auto* tweens = world().system<engine::TweenSystem>();
  engine::GameObject& dish = item->gameObject();
  const std::size_t slotIndex = static_cast<std::size_t>(orderNumber);
  engine::GameObject* slot =
      slotIndex < customer->orders.size() ? customer->orders[slotIndex].get() : nullptr;
  const engine::Vec2 target = slot ? slot->position() : customer->gameObject().position();

  // The callback runs after the flight, when any of these objects may be gone, hence Refs instead
  // of raw pointers. A Ref cannot show that a pool customer was sent again, so the visit number is
  // kept too: a dish thrown in visit 3 that lands in visit 4 books nothing.
  engine::Ref<CustomerManager> self(this);
  engine::Ref<Customer> who(customer);
  engine::Ref<OrderServingScript> served(item);
  const int visit = customer->visitNumber();
  auto arrive = [self, who, served, visit, orderNumber] {
    CustomerManager* queue = self.get();
    OrderServingScript* dishScript = served.get();
    if (!queue || !dishScript) return;
    setTrail(dishScript->gameObject(), false);
    Customer* c = who.get();
    if (!c || c->visitNumber() != visit || !c->isWaiting || c->isPaying()) {
      // The customer paid and left while the dish was flying: it pays nothing more and only frees
      // its plate.
      engine::logDebug("CustomerManager: a dish reached a customer who had already paid; nothing is booked");
      dishScript->isServed = true;
      dishScript->onServingAction();
      return;
    }
    queue->dishArrived(*c, orderNumber, *dishScript);
  };

  // With no tween system the dish arrives within this call, so it is still booked.
  if (!tweens) {
    arrive();
    return;
  }
  tweens->scale(dish, 0.3f, 0.2f);
  setTrail(dish, true);
  // Arrival hangs on the 0.4-second move alone; the scaling takes 0.2 seconds and is over by then.
  tweens->move(dish, target, 0.4f, engine::TweenSpace::World).onComplete(arrive);
}

void CustomerManager::dishArrived(Customer& customer, int orderNumber, OrderServingScript& item) {
  SoundManager* sound = SoundManager::_instance.get();
  if (sound) sound->orderServeSound(1.0f);
  const std::size_t slotIndex = static_cast<std::size_t>(orderNumber);
  if (slotIndex < customer.orders.size()) {
    if (engine::GameObject* slot = customer.orders[slotIndex].get()) {
      // Hides the served mark along with the ingredient icons, since it is the slot's last child;
      // whatever shows the mark has to run after this loop.
      for (const auto& icon : slot->children()) icon->setActive(false);
    }
  }
  if (sound) sound->itemRecieveSound(1.0f);
  const int price = item.priceOfServingItem;
  // Reward and count must grow before gotFood, which pays once the last slot is served. With
  // dishes at 10 and 15, the second arrival has to bring the reward to 25 first, or its 15 would
  // be missing from the payment.
  customer.rewardOfItems += price;
  customer.dishesServed += 1;
  customer.gotFood(orderNumber);
  comboCounter = table ? table->adComboCoins(price) : 0;
  item.isServed = true;
  item.onServingAction();
  handleAchievments(&item);
  // Combos 1 to 5 have a text; 0, which is also the value without a table, and 6 or more show
  // nothing.
  if (comboCounter >= 1 && comboCounter <= 5) customer.showComboText(comboCounter, orderNumber);
}

void CustomerManager::handleAchievments(OrderServingScript* item) {
  if (!item || !item->isDrink) return;
  if (AchievmentAndMissionHandler* achievements = AchievmentAndMissionHandler::instance.get()) {
    achievements->HOT_SUMMER_COLD_WINTER(1);
  }
}

// Starts from the level's full time and keeps the lowest patience seen. On a tie the later
// customer wins: 12, 8 and 8 seconds out of 20 give index 2. The index holds only until
// customerOnTableList changes, and 10 can mean "none" only while the list has at most ten entries.
int CustomerManager::isAnyCustomerWaiting() {
  if (customerOnTableList.empty()) return 10;
  float best = table ? static_cast<float>(table->targetLCustomerTime) : 0.0f;
  int index = 0;
  bool found = false;
  for (std::size_t i = 0; i < customerOnTableList.size(); ++i) {
    Customer* c = customerOnTableList[i].get();
    if (!c || !c->isWaiting) continue;
    found = true;
    if (best >= c->timeOfCustomer) {
      index = static_cast<int>(i);
      best = c->timeOfCustomer;
    }
  }
  return found ? index : 10;
}

void CustomerManager::giveCupCakeToCustomer(engine::GameObject* cupCake, int waitingCustomerNumber,
                                            std::function<void(bool)> landed) {
  Customer* c =
      waitingCustomerNumber >= 0 && waitingCustomerNumber < static_cast<int>(customerOnTableList.size())
          ? customerOnTableList[static_cast<std::size_t>(waitingCustomerNumber)].get()
          : nullptr;
  if (!c) {
    engine::logDebug("CustomerManager: no waiting customer ", waitingCustomerNumber, " for the cupcake");
    // Nobody will receive the cupcake, so it is destroyed here and the caller still gets its
    // answer through landed.
    if (cupCake) cupCake->destroy();
    if (landed) landed(false);
    return;
  }
  c->giveCupCakeToCustomer(cupCake, std::move(landed));
}

// Set on the whole pool, so customers sent later are covered as well.
void CustomerManager::activeHappyCustomerPowerUp() {
  for (const auto& c : customer) {
    if (c) c->noAngryMode = true;
  }
}

void CustomerManager::autoServePowerUpisActive() {
  for (const auto& c : customer) {
    if (c) c->isAutoServeOn = true;
  }
}

void CustomerManager::resetCustomer() {
  // Emptied first, so that a seat freed by a leaving customer cannot bring in another order.
  pendingSends_.clear();
  for (const auto& ref : customer) {
    Customer* c = ref.get();
    if (!c) continue;
    if (c->patienceRoutine) {
      c->stopRoutine(c->patienceRoutine);
      c->patienceRoutine = {};
    }
    c->resetThing();
    if (c->isSent) c->quitCustomer();
  }
  // Cleared after the loop, which walks the pool and not this list, so departures may remove their
  // own entries meanwhile.
  customerOnTableList.clear();
}

void CustomerManager::customerIsAngry(int sideTargetNumber) {
  if (table) table->setSideTargetStatus(sideTargetNumber);
}

void CustomerManager::sendNextCustomer() {
  if (table) table->sendNextCustomer();
}

void CustomerManager::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
  if (table) table->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
}

void CustomerManager::sendIDForTutorial(const std::string& id) {
  engine::logDebug("SEnding id for tutorial from table ::", id);
  if (table) table->sendIDForTutorial(id);
}

void CustomerManager::serveReadyItems() {
  if (table) table->serveReadyItems();
}

void CustomerManager::removecustomerFromList(Customer* c) {
  // Drops dead entries too and keeps the others in order, which earliest-first serving relies on.
  // Later entries move up, so indexes taken before are stale.
  customerOnTableList.erase(
      std::remove_if(customerOnTableList.begin(), customerOnTableList.end(),
                     [c](const engine::Ref<Customer>& entry) { return entry.get() == c || !entry; }),
      customerOnTableList.end());
}

// Orders in pendingSends_ are not visited.
void CustomerManager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("customerStayPosition", customerStayPosition);
  v("customer", customer);
  v("chooseCustomer", chooseCustomer);
  v("chooseCustomerPosition", chooseCustomerPosition);
  v("customerOnTableList", customerOnTableList);
  v("comboCounter", comboCounter);
  v("Customer_Count_For_Level", Customer_Count_For_Level);
  v("angryCustomerCounter", angryCustomerCounter);
}
