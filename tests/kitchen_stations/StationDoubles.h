#pragma once

// Test doubles for the station framework: a recording level controller and tutorial, and small
// restaurant stations that do what the real ones will (take an item, cook it, lay it on a plate,
// make a copy on a tap), so the bases and managers can be driven the way the game drives them.

#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Dustbin.h"
#include "kitchen/ItemManager.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateManager.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"
#include "kitchen/Tutorial.h"
#include "stations/table1/Table1_Salad_Lettuce.h"
#include "stations/table1/Table1_Steak.h"
#include "stations/table1/Table1_SteakPlate.h"
#include "stations/table1/Table1_SteakStove.h"
#include "tests/support/RecordingTutorial.h"

namespace kitchen_test {

// The level controller with its relays recorded. The virtual relays forward to the managers as
// the real controller does; the level flow itself (start) does not run.
class RecordingTable : public Table {
 public:
  void start() override {}

  void assignMeatToStove(engine::GameObject* item) override {
    record("assignMeatToStove", item);
    if (stoveManager) stoveManager->placeItemOnStove(item);
  }
  void placeMeatInPLate(engine::GameObject* item) override {
    record("placeMeatInPLate", item);
    if (plateManager) plateManager->placeCookingItemInPlate(item);
  }
  void trashItem(engine::GameObject* item) override {
    record("trashItem", item);
    if (dustbin) dustbin->trashItem(item);
  }
  void sendReadyToServeItemOnPosition(engine::GameObject* item) override {
    record("sendReadyToServeItemOnPosition", item);
    if (readyToServeItemHolderManager) readyToServeItemHolderManager->sendReadyToServeItemOnPosition(item);
  }
  void setSideTargetStatus(int number) override {
    calls.push_back("setSideTargetStatus " + std::to_string(number));
  }
  void glassFilled() override { calls.push_back("glassFilled"); }

  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  std::vector<std::string> calls;

 private:
  void record(const char* what, engine::GameObject* item) {
    calls.push_back(std::string(what) + " " + (item ? item->name() : std::string("null")));
  }
};

using testsupport::RecordingTutorial;

// A stove that takes any item the manager gives it and records it.
template <class Base>
class TakingStove : public Base {
 public:
  void getItem(engine::GameObject* item) override {
    taken.emplace_back(item);
    this->itemOnStove = item;
    this->isFree = false;
  }
  std::vector<engine::Ref<engine::GameObject>> taken;
};

// A plate that lays a main item as the restaurant plates do: books the plate's own id first, then
// the item through scalePlate. Its dish id comes from the restaurant-1 catalogue.
template <class Base>
class LayingPlate : public Base {
 public:
  void placeMainItemInPlate(engine::GameObject* item) override {
    taken.emplace_back(item);
    if (auto* cooking = item->getComponent<CookingItem>()) cooking->doFreeStove();
    this->orderNames.push_back(this->nameOfItem);
    this->isMainItemPlaced = true;
    if (engine::GameObject* spot = this->positionOfItems.get()) item->setPosition(spot->position());
    if (engine::GameObject* container = this->parentOfItems.get()) item->setParent(container, true);
    item->setLocalScale({1.0f, 1.0f});
    this->scalePlate(item);
  }
  void findId() override {
    if (ProductsGame* catalogue = ProductsGame::instance.get()) {
      this->idOfProduct = catalogue->findIdsOfTable1(this->orderNames);
    }
  }
  // The restaurant plates' unmatched-tap rule: into the bin through the plate manager.
  void increaseDoubleTapCounter() override {
    this->applyDoubleTapRule([this] {
      if (PlateManager* manager = plateManager.get()) {
        manager->trashItem(&this->gameObject());
        manager->itemIsInBin(3);
      }
    });
  }
  // The restaurant plates' tap: a plate with a main item goes to the customers.
  void onTap(const engine::TapEvent&) override {
    if (!this->isMainItemPlaced || !this->isClickable) return;
    if (PlateManager* manager = plateManager.get()) manager->clickedOnPlate(&this->gameObject());
  }
  void visitFields(engine::FieldVisitor& v) override {
    Base::visitFields(v);
    v("plateManager", plateManager);
  }

  engine::Ref<PlateManager> plateManager;
  std::vector<engine::Ref<engine::GameObject>> taken;
};

// The steak stove with the cook-then-burn chain of the restaurant stoves, reduced to what the base
// reset must stop: the raw picture fades out over the cooking time (its end is the cooked step),
// the timer's fill runs alongside, then a burn fill ends in the burnt step.
class ChainSteakStove : public Table1_SteakStove {
 public:
  void getItem(engine::GameObject* item) override {
    itemOnStove = item;
    isFree = false;
    if (auto* cooking = item->getComponent<CookingItem>()) cooking->occupiesStove = engine::Ref<Stove>(this);
    if (engine::GameObject* spot = positionOfItem.get()) item->setPosition(spot->position());
    item->setParent(&gameObject(), true);
    auto& tweens = *world().system<engine::TweenSystem>();
    engine::GameObject* dial = timer.get();
    if (dial) {
      dial->setActive(true);
      tweens.scale(*dial, 0.8f, 0.2f);
      if (auto* fill = dial->child(0) ? dial->child(0)->getComponent<engine::Image>() : nullptr) {
        fill->setFillAmount(0.0f);
        tweens.fill(*fill, 1.0f, timeOfStoveForCook);
      }
    }
    if (auto* raw = item->getComponent<engine::Image>()) {
      tweens.fade(*raw, 0.0f, timeOfStoveForCook).onComplete([this] { cooked(); });
    }
  }

  int cookedSteps = 0;  // how often the cooked step ran, for whatever item
  int burntSteps = 0;

 private:
  void cooked() {
    ++cookedSteps;
    hasDoneCook = true;
    engine::GameObject* item = itemOnStove.get();
    if (!item) return;
    if (auto* cooking = item->getComponent<CookingItem>()) cooking->isCooked = true;
    if (noBurnMode || isTutorialLevel) return;
    engine::GameObject* dial = timer.get();
    auto* fill = dial && dial->child(0) ? dial->child(0)->getComponent<engine::Image>() : nullptr;
    if (!fill) return;
    fill->setFillAmount(0.0f);
    world().system<engine::TweenSystem>()->fill(*fill, 1.0f, timeOfStoveForBurn).onComplete([this] {
      burnt();
    });
  }
  void burnt() {
    ++burntSteps;
    engine::GameObject* item = itemOnStove.get();
    if (!item) return;
    if (auto* cooking = item->getComponent<CookingItem>()) {
      cooking->isCooked = false;
      cooking->isBurnt = true;
    }
    foodBurnt();
  }
};

// The steak with the restaurant-1 tap: a raw tap makes a copy for the stoves, a cooked copy goes
// to the plates, a burnt one to the bin.
class TappedSteak : public Table1_Steak {
 public:
  void onTap(const engine::TapEvent&) override {
    ItemManager* manager = itemManager.get();
    if (!manager || isBeingTrashed) return;
    if (isClickable && !isBurnt && !isCooked) {
      engine::GameObject& copy = world().instantiate(gameObject(), gameObject().parent());
      copy.setName(gameObject().name() + " copy");
      copy.getComponent<TappedSteak>()->isClickable = false;
      manager->assignMeatToStove(&copy);
    } else if (isCooked) {
      manager->placeMeatInPlate(&gameObject());
    } else if (isBurnt) {
      doFreeStove();
      manager->itemIsInBin(3);
      manager->trashItem(&gameObject());
    }
  }
  void visitFields(engine::FieldVisitor& v) override {
    Table1_Steak::visitFields(v);
    v("itemManager", itemManager);
  }
  engine::Ref<ItemManager> itemManager;
};

// Lettuce with the add-on tap: every tap sends a fresh copy to the plates.
class TappedLettuce : public Table1_Salad_Lettuce {
 public:
  void onTap(const engine::TapEvent&) override {
    ItemManager* manager = itemManager.get();
    if (!manager || !isClickable) return;
    engine::GameObject& copy = world().instantiate(gameObject(), gameObject().parent());
    copy.setName(gameObject().name() + " copy");
    copy.getComponent<TappedLettuce>()->isClickable = false;
    manager->placeItemInPlate(&copy);
  }
  void visitFields(engine::FieldVisitor& v) override {
    Table1_Salad_Lettuce::visitFields(v);
    v("itemManager", itemManager);
  }
  engine::Ref<ItemManager> itemManager;
};

using LayingSteakPlate = LayingPlate<Table1_SteakPlate>;

// An object with a component, built in code.
template <class T>
T& make(engine::World& world, const std::string& name, engine::GameObject* parent = nullptr) {
  return world.createObject(name, parent).addComponent<T>();
}

}  // namespace kitchen_test
