/*
 * Turns the live scene into a flat snapshot. Starting from the level's Table, each reader walks
 * one manager's list, skips entries that are null or not shown, and appends plain records holding
 * raw pointers into the scene. A refill first empties the view into its own spares, and the
 * readers then draw their strings and lists back out of them, so clear() has to run before any
 * reader. A manager the table does not hold leaves its part of the view at the values clear() set.
 */
#include "app/bot/KitchenView.h"

#include <algorithm>

#include "data/GameEconomy.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/ItemManager.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateManager.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/Stove.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"

namespace app::bot {
namespace {

// A slot holding this text is closed, just like an empty one, and never becomes an order.
constexpr const char* kServedSlot = "Order Served";

bool shown(const engine::GameObject* object) {
  return object && !object->destroying() && object->activeInHierarchy();
}

// For a reference to a component, what counts is the object that carries it; an unset reference is
// not shown.
template <class T>
bool shown(const engine::Ref<T>& ref) {
  // The branch not chosen is never instantiated, so only types other than GameObject need a
  // gameObject() member.
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return shown(ref.get());
  } else {
    return ref && shown(&ref->gameObject());
  }
}

// Each open slot becomes its own order. A customer with three slots, one of them served, yields
// two orders with the same patience and arrival.
void readOrders(const CustomerManager& queue, KitchenView& view, KitchenView::Spares& spares) {
  int arrival = 0;
  for (const auto& ref : queue.customerOnTableList) {
    const Customer* c = ref.get();
    if (!c || !shown(&c->gameObject())) continue;
    if (!c->isWaiting || !shown(c->orderBox)) {
      // A paying customer is counted nowhere: no order is open any more and none is to come.
      if (!c->isPaying()) ++view.customersWalkingIn;
      continue;
    }
    for (std::size_t slot = 0; slot < c->orderID.size(); ++slot) {
      const std::string& dish = c->orderID[slot];
      // The test below checks the bubble only for slots that have an entry in c->orders; a slot
      // beyond that list counts as open.
      if (dish.empty() || dish == kServedSlot) continue;
      // The bubble shows a slot until its dish has arrived.
      if (slot < c->orders.size() && !shown(c->orders[slot])) continue;
      view.orders.push_back({spares.name(dish), c, c->timeOfCustomer, arrival});
    }
    // Counts each waiting customer, even one whose slots are all closed, so numbers may skip: with
    // the second of three fully served, the orders carry 0 and 2.
    ++arrival;
  }
}

void readStoves(const StoveManager& manager, KitchenView& view) {
  for (const auto& ref : manager.stoves) {
    const Stove* stove = ref.get();
    if (!stove || !shown(&stove->gameObject()) || stove->isLocked) continue;
    KitchenView::Stove s;
    s.object = &stove->gameObject();
    engine::GameObject* item = stove->itemOnStove.get();
    // An item being destroyed counts as gone; whether the stove is busy then rests on isFree
    // alone.
    if (item && item->destroying()) item = nullptr;
    s.item = item;
    // Either sign is enough: a stove without an item but not marked free is still taken.
    s.busy = item || !stove->isFree;
    if (item) {
      if (const auto* cooking = item->getComponent<CookingItem>()) {
        // Burnt wins over cooked, so the two are never both set. An item without a CookingItem
        // leaves both false.
        s.cooked = cooking->isCooked && !cooking->isBurnt;
        s.burnt = cooking->isBurnt;
      }
    }
    view.stoves.push_back(s);
  }
}

void readPlates(const PlateManager& manager, KitchenView& view, KitchenView::Spares& spares) {
  for (const auto& ref : manager.plates) {
    const Plate* plate = ref.get();
    if (!plate || !shown(&plate->gameObject()) || plate->isLocked) continue;
    KitchenView::Plate p;
    p.object = &plate->gameObject();
    p.hasMain = plate->isMainItemPlaced;
    p.atRest = !plate->isInFlight();
    p.dish = spares.name(plate->idOfProduct);
    // Comes back empty, though perhaps with room from an earlier read, so the ids below can simply
    // be appended.
    p.ingredients = spares.list();
    if (const engine::GameObject* items = plate->parentOfItems.get()) {
      for (const auto& child : items->children()) {
        // Only destruction is tested here, not visibility: a hidden child still counts as lying on
        // the plate.
        if (child->destroying()) continue;
        if (const auto* item = child->getComponent<TappingItems>())
          p.ingredients.push_back(spares.name(item->nameOfItem));
      }
    }
    view.plates.push_back(std::move(p));
  }
}

void readHolders(const ReadyToServeItemHolderManager& manager, KitchenView& view,
                 KitchenView::Spares& spares) {
  for (const auto& ref : manager.readyToServeHolder) {
    const ReadyToServeItemHolder* holder = ref.get();
    if (!holder || !shown(&holder->gameObject()) || holder->isLocked) continue;
    for (const auto& child : holder->gameObject().children()) {
      if (!shown(child.get())) continue;
      const auto* dish = child->getComponent<ReadyToServeItems>();
      // Leaves out dishes that are in flight, cannot be clicked or carry no id, so every entry in
      // readyDishes could be tapped when it was read.
      if (!dish || dish->isInFlight() || !dish->isClickable || dish->idOfProduct.empty()) continue;
      view.readyDishes.push_back({child.get(), spares.name(dish->idOfProduct)});
    }
  }
}

void readShelf(const ItemManager& manager, KitchenView& view, KitchenView::Spares& spares) {
  for (const auto& ref : manager.items) {
    const Item* item = ref.get();
    if (!item || !shown(&item->gameObject())) continue;
    view.shelf.push_back({&item->gameObject(), spares.name(item->nameOfItem)});
  }
}

void readInterface(const UiMAnager& ui, KitchenView& view) {
  if (const TimerOrCustomer* clock = ui.timerOrCustomer.get()) {
    view.clockCountsCustomers = clock->iconNumberActive == 1;
    view.clockLeft = clock->totalToDecrease;
  }
  // The first match wins, so an end dialog outranks the warning and rate dialogs when several are
  // up. With none up, screen stays at Playing from clear().
  const GameComplete* end = ui.gameComplete.get();
  if (end && shown(end->levelCompleteDialogue)) {
    view.screen = KitchenView::Screen::Complete;
  } else if (end && shown(end->levelFailDialogue)) {
    view.screen = KitchenView::Screen::Fail;
  } else if (shown(ui.warningDialogue)) {
    view.screen = KitchenView::Screen::ContinueOffer;
  } else if (shown(ui.rateDialogue)) {
    view.screen = KitchenView::Screen::Rate;
  }
}

}  // namespace

// Inactive objects are searched too, so a table that is switched off is still found; the first
// match in scene order is returned.
Table* KitchenView::findTable(engine::World& world) {
  for (const auto& top : world.sceneRoot().children()) {
    if (auto* table = top->getComponentInChildren<Table>(/*includeInactive=*/true)) return table;
  }
  return nullptr;
}

std::optional<KitchenView> KitchenView::read(engine::World& world) {
  Table* table = findTable(world);
  if (!table) return std::nullopt;
  return read(*table);
}

// Reuses the buffer of a retired string. assign() copies the text into it and allocates only when
// the text is longer than the room the buffer has.
std::string KitchenView::Spares::name(const std::string& text) {
  if (names.empty()) return text;
  std::string out = std::move(names.back());
  names.pop_back();
  out.assign(text);
  return out;
}

// Relies on clear() having emptied each list before storing it; a list stored with entries would
// leak old ingredients into a new plate.
std::vector<std::string> KitchenView::Spares::list() {
  if (lists.empty()) return {};
  std::vector<std::string> out = std::move(lists.back());
  lists.pop_back();
  return out;
}

// Resets what the readers append to or may leave unset. The table, restaurant and sideTarget
// fields are left alone because read() assigns them each time.
void KitchenView::clear() {
  // Every string and list goes to the spares: moved, so its room goes with it.
  auto keep = [this](std::string& name) { spares_.names.push_back(std::move(name)); };
  for (auto& o : orders) keep(o.dish);
  for (auto& p : plates) {
    keep(p.dish);
    // The names are moved out before the list is cleared, as clearing destroys the strings and
    // their room. Two plates with three and one ingredients give back six names, dishes included,
    // and two lists.
    for (auto& name : p.ingredients) keep(name);
    p.ingredients.clear();
    spares_.lists.push_back(std::move(p.ingredients));
  }
  for (auto& d : readyDishes) keep(d.dish);
  for (auto& s : shelf) keep(s.ingredient);
  orders.clear();
  stoves.clear();
  plates.clear();
  readyDishes.clear();
  shelf.clear();
  customersWalkingIn = 0;
  clockCountsCustomers = false;
  clockLeft = 0;
  screen = Screen::Playing;
  hintShown = false;
}

// Starts from a new view with no spares, so each call allocates; the overload that refills a view
// avoids that.
KitchenView KitchenView::read(Table& table) {
  KitchenView view;
  read(table, view);
  return view;
}

void KitchenView::read(Table& table, KitchenView& view) {
  view.clear();
  // A reference into the view itself, so what the readers take is gone from the spares until the
  // next clear() returns it.
  Spares& spares = view.spares_;
  view.table = &table;
  // The controller copies the job on its first frame; the economy holds it from the selection on.
  const GameEconomy* economy = GameEconomy::instance.get();
  view.restaurant = economy ? economy->gpNumber : table.gpNumber;
  view.sideTarget = table.sideTarget;
  if (const CustomerManager* queue = table.customerManager.get()) readOrders(*queue, view, spares);
  if (const StoveManager* stoves = table.stoveManager.get()) readStoves(*stoves, view);
  if (const PlateManager* plates = table.plateManager.get()) readPlates(*plates, view, spares);
  if (const auto* holders = table.readyToServeItemHolderManager.get()) readHolders(*holders, view, spares);
  if (const ItemManager* items = table.itemManager.get()) readShelf(*items, view, spares);
  if (const UiMAnager* ui = table.uiManager.get()) readInterface(*ui, view);
  if (const Tutorial* tutorial = Tutorial::instance.get()) view.hintShown = shown(tutorial->hand);
}

}  // namespace app::bot
