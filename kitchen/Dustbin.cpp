/*
 * Flies an item into the bin and disposes of it on landing. trashItem blocks the item for other
 * uses, lists it in flying_ so a repeated call is ignored, and starts the move; land takes it off
 * the list, then lets a dish run its serving action or destroys anything else. The lid closes by
 * its own timer, not by the landing.
 */
#include "kitchen/Dustbin.h"

#include <algorithm>

#include "data/AchievmentAndMissionHandler.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Table.h"
#include "kitchen/TappingItems.h"
#include "services/analytics/AnalyticsManager.h"

PANQUETTE_REGISTER_COMPONENT(Dustbin);

namespace {

const char* const kLidParameter = "playdustbinanim";

void countOutOfCoins(const Table* table) {
  if (!table || table->currentCoins != 0) return;
  if (AchievmentAndMissionHandler* achievements = AchievmentAndMissionHandler::instance.get()) {
    achievements->OUT_OF_COINS(1);
  }
}

}  // namespace

bool Dustbin::isFlying(const engine::GameObject& item) {
  // Items destroyed in flight never land, so their dead entries are cleared out here.
  std::erase_if(flying_, [](const engine::Ref<engine::GameObject>& ref) { return !ref; });
  return std::any_of(flying_.begin(), flying_.end(),
                     [&](const engine::Ref<engine::GameObject>& ref) { return ref.get() == &item; });
}

void Dustbin::trashItem(engine::GameObject* item) {
  if (station_support::isGone(item, "Dustbin::trashItem")) return;
  if (isFlying(*item)) {
    engine::logDebug("Item ", item->name(), " is already on its way to the dustbin; ignored");
    return;
  }
  // Listed before the move starts, because without a tween system land runs within this call and
  // has to find the entry.
  flying_.emplace_back(item);
  // On its way in it takes no taps, no add-ons and no serve match.
  if (auto* dish = item->getComponent<OrderServingScript>()) dish->isBeingTrashed = true;
  if (auto* ingredient = item->getComponent<TappingItems>()) {
    ingredient->isBeingTrashed = true;
    ingredient->isClickable = false;
  }
  if (auto* image = item->getComponent<engine::Image>()) image->setRaycastTarget(false);

  if (engine::Animator* lid = dustBinAnimation.get()) lid->setBool(kLidParameter, true);
  engine::logDebug("Playing animation of dustbin.");

  engine::Ref<Dustbin> self(this);
  engine::Ref<engine::GameObject> flying(item);
  engine::Ref<Table> level = table;
  auto* tweens = world().system<engine::TweenSystem>();
  if (tweens) {
    // Whatever moved the item before (a holder's move, a squash) must not pull it back out.
    tweens->kill(*item);
    tweens->move(*item, gameObject().position(), 0.3f, engine::TweenSpace::World)
        .onComplete([self, flying, level] { land(self, flying, level); });
  } else {
    land(self, flying, level);
  }
  // One second outlasts the 0.3-second flight, so the lid is still open when the item lands.
  invoke("Closeanimation", 1.0, [this] { Closeanimation(); });
}

// Static and given Refs, so the item is still disposed of if the bin itself goes away during the
// flight.
void Dustbin::land(const engine::Ref<Dustbin>& self, const engine::Ref<engine::GameObject>& flying,
                   const engine::Ref<Table>& level) {
  engine::GameObject* item = flying.get();
  if (!item) return;
  // Copied now because the item may be destroyed before the event below needs its name.
  const std::string name = item->name();
  if (Dustbin* bin = self.get()) {
    std::erase_if(bin->flying_, [&](const engine::Ref<engine::GameObject>& ref) { return ref == flying; });
  }
  if (auto* dish = item->getComponent<OrderServingScript>()) {
    dish->onServingAction();
    // A dish kept for reuse (a plate, a hidden dessert) is servable again once it is back.
    dish->isBeingTrashed = false;
  } else {
    item->destroy();
  }
  AnalyticsManager::TriggerFirebaseEvent("Item Trashed:" + name);
  // Comes after the dish's serving action, so the coins are read as they stand once that has run.
  countOutOfCoins(level.get());
}

void Dustbin::Closeanimation() {
  if (engine::Animator* lid = dustBinAnimation.get()) lid->setBool(kLidParameter, false);
}

void Dustbin::playWithAchievmentsORMissions() { countOutOfCoins(table.get()); }

void Dustbin::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("dustBinAnimation", dustBinAnimation);
}
