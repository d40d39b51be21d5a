/*
 * Turns a tap on the tray into a cupcake flying to a waiting customer. The stock is charged before
 * the flight, and the landing callback puts the cupcake back if the customer did not take it. The
 * label is redrawn after each of these changes.
 */
#include "kitchen/CupCakes.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/GamePreferences.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/Table.h"

PANQUETTE_REGISTER_COMPONENT(CupCakes);

namespace {
constexpr int kNoCustomer = 10;
}

void CupCakes::onTap(const engine::TapEvent&) {
  // Without a table the tap counts as one with nobody waiting, so gameManager is known to be set
  // once the check below has passed.
  waitingCustomerNumber = gameManager ? gameManager->isAnyCustomerWaiting() : kNoCustomer;
  GameEconomy* economy = GameEconomy::instance.get();
  if (waitingCustomerNumber == kNoCustomer || !economy || economy->SET_GET_TOTAL_CUPCAKE_OF_GAME() <= 0)
    return;

  economy->SUBTRACT_TOTAL_CUPCAKE_OF_GAME(1);
  showStock();

  engine::GameObject& copy = world().instantiate(gameObject(), parent.get());
  copy.setPosition(gameObject().position());
  copy.setLocalRotation(0.0f);
  if (auto* image = copy.getComponent<engine::Image>()) image->setNativeSize();
  copy.setLocalScale({1.0f, 1.0f});
  // The copy is only a picture.
  if (auto* tray = copy.getComponent<CupCakes>()) tray->destroy();

  engine::Ref<CupCakes> self(this);
  gameManager->giveCupCakeToCustomer(&copy, waitingCustomerNumber, [self](bool taken) {
    // The refund goes through the economy and not the tray, so it still happens when the tray is
    // gone by then.
    if (taken) return;
    // Its customer left while it flew: the cupcake goes back to the stock.
    if (GameEconomy* e = GameEconomy::instance.get()) e->SET_GET_TOTAL_CUPCAKE_OF_GAME(1);
    if (CupCakes* tray = self.get()) tray->showStock();
  });
}

void CupCakes::DoActiveItems() {
  GameEconomy* economy = GameEconomy::instance.get();
  if (economy && economy->SET_GET_TOTAL_CUPCAKE_OF_GAME() == 0) economy->SET_GET_TOTAL_CUPCAKE_OF_GAME(5);
  showStock();
  // The unlock mark is stored under the object's name, so renaming the tray object would lose it.
  const bool unlocked =
      GamePreferences::of(world()).getInt(GameConstants::unlockItemKey(gameObject().name()), 0) == 1 ||
      byDefaultUnlock;
  gameObject().setActive(unlocked);
}

void CupCakes::showStock() {
  const GameEconomy* economy = GameEconomy::instance.get();
  if (cupcakeText && economy) cupcakeText->setText(std::to_string(economy->SET_GET_TOTAL_CUPCAKE_OF_GAME()));
}

void CupCakes::visitFields(engine::FieldVisitor& v) {
  TappingItems::visitFields(v);
  v("gameManager", gameManager);
  v("parent", parent);
  v("dialogue", dialogue);
  v("waitingCustomerNumber", waitingCustomerNumber);
  v("cupcakeText", cupcakeText);
}
