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

constexpr const char* kServedSlot = "Order Served";

bool shown(const engine::GameObject* object) {
  return object && !object->destroying() && object->activeInHierarchy();
}

template <class T>
bool shown(const engine::Ref<T>& ref) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return shown(ref.get());
  } else {
    return ref && shown(&ref->gameObject());
  }
}

void readOrders(const CustomerManager& queue, KitchenView& view) {
  int arrival = 0;
  for (const auto& ref : queue.customerOnTableList) {
    const Customer* c = ref.get();
    if (!c || !shown(&c->gameObject())) continue;
    if (!c->isWaiting || !shown(c->orderBox)) {
      if (!c->isPaying()) ++view.customersWalkingIn;
      continue;
    }
    for (std::size_t slot = 0; slot < c->orderID.size(); ++slot) {
      const std::string& dish = c->orderID[slot];
      if (dish.empty() || dish == kServedSlot) continue;
      // The bubble shows a slot until its dish has arrived.
      if (slot < c->orders.size() && !shown(c->orders[slot])) continue;
      view.orders.push_back({dish, c, c->timeOfCustomer, arrival});
    }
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
    if (item && item->destroying()) item = nullptr;
    s.item = item;
    s.busy = item || !stove->isFree;
    if (item) {
      if (const auto* cooking = item->getComponent<CookingItem>()) {
        s.cooked = cooking->isCooked && !cooking->isBurnt;
        s.burnt = cooking->isBurnt;
      }
    }
    view.stoves.push_back(s);
  }
}

void readPlates(const PlateManager& manager, KitchenView& view) {
  for (const auto& ref : manager.plates) {
    const Plate* plate = ref.get();
    if (!plate || !shown(&plate->gameObject()) || plate->isLocked) continue;
    KitchenView::Plate p;
    p.object = &plate->gameObject();
    p.hasMain = plate->isMainItemPlaced;
    p.atRest = !plate->isInFlight();
    p.dish = plate->idOfProduct;
    if (const engine::GameObject* items = plate->parentOfItems.get()) {
      for (const auto& child : items->children()) {
        if (child->destroying()) continue;
        if (const auto* item = child->getComponent<TappingItems>()) p.ingredients.push_back(item->nameOfItem);
      }
    }
    view.plates.push_back(std::move(p));
  }
}

void readHolders(const ReadyToServeItemHolderManager& manager, KitchenView& view) {
  for (const auto& ref : manager.readyToServeHolder) {
    const ReadyToServeItemHolder* holder = ref.get();
    if (!holder || !shown(&holder->gameObject()) || holder->isLocked) continue;
    for (const auto& child : holder->gameObject().children()) {
      if (!shown(child.get())) continue;
      const auto* dish = child->getComponent<ReadyToServeItems>();
      if (!dish || dish->isInFlight() || !dish->isClickable || dish->idOfProduct.empty()) continue;
      view.readyDishes.push_back({child.get(), dish->idOfProduct});
    }
  }
}

void readShelf(const ItemManager& manager, KitchenView& view) {
  for (const auto& ref : manager.items) {
    const Item* item = ref.get();
    if (!item || !shown(&item->gameObject())) continue;
    view.shelf.push_back({&item->gameObject(), item->nameOfItem});
  }
}

void readInterface(const UiMAnager& ui, KitchenView& view) {
  if (const TimerOrCustomer* clock = ui.timerOrCustomer.get()) {
    view.clockCountsCustomers = clock->iconNumberActive == 1;
    view.clockLeft = clock->totalToDecrease;
  }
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

KitchenView KitchenView::read(Table& table) {
  KitchenView view;
  view.table = &table;
  // The controller copies the job on its first frame; the economy holds it from the selection on.
  const GameEconomy* economy = GameEconomy::instance.get();
  view.restaurant = economy ? economy->gpNumber : table.gpNumber;
  view.sideTarget = table.sideTarget;
  if (const CustomerManager* queue = table.customerManager.get()) readOrders(*queue, view);
  if (const StoveManager* stoves = table.stoveManager.get()) readStoves(*stoves, view);
  if (const PlateManager* plates = table.plateManager.get()) readPlates(*plates, view);
  if (const auto* holders = table.readyToServeItemHolderManager.get()) readHolders(*holders, view);
  if (const ItemManager* items = table.itemManager.get()) readShelf(*items, view);
  if (const UiMAnager* ui = table.uiManager.get()) readInterface(*ui, view);
  if (const Tutorial* tutorial = Tutorial::instance.get()) view.hintShown = shown(tutorial->hand);
  return view;
}

}  // namespace app::bot
