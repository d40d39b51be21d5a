#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class AdOns;
class CookingItem;
class ItemManager;
class Plate;
class PlateManager;

// The taps and level-start steps every restaurant's shelf items and plates share: a cooking
// item's tap (raw, cooked, burnt), an add-on's tap, their upgrade pictures, a cooked item laid on
// a plate and a plate thrown away.
namespace shelf_steps {

// How the copy a raw tap makes for the stoves is dressed, where the restaurants differ.
struct StoveCopy {
  bool hideUnlockParticles = false;  // the copy's own unlock particles switched off
  bool fireOnlyIfFrying = false;     // the fire effect only on an item whose picture already fries
};

// The tap of a cooking item: a raw shelf item makes a copy for the stoves, a cooked copy goes to
// the plates, a burnt one into the bin; "Click Item" plays in every case. `rawTapLog`, when
// given, is a debug line written at each raw tap. An item already flying to the bin is left alone.
void cookingItemTap(CookingItem& item, ItemManager* manager, const char* rawTapLog = nullptr,
                    StoveCopy dress = {});

// Pictures of the item's upgrade level: shelf picture, in-plate picture and the three cooking
// pictures (raw, cooked, burnt) of the level's set. A level outside the lists is clamped (logged).
void upgradeCookingPictures(CookingItem& item, int level);

// The level-start pass of a main cooking item: the unlock rule (when `unlockRule`), the pictures
// of the stored level under `levelKey`, the price and the ingredient id.
void upgradeCookingItem(CookingItem& item, const std::string& levelKey, const std::string& ingredientId,
                        bool unlockRule = false);

// The tap of an add-on up to its copy: nothing (null) while it takes no taps or flies to the bin;
// else the hint closes, "Click Item" plays, and a priced copy dressed as it looks on a plate is
// made beside it.
engine::GameObject* addOnCopy(AdOns& addOn);

// The tap of an add-on: its copy goes to the plates (or is destroyed when none takes it).
void addOnTap(AdOns& addOn, ItemManager* manager);

// The level-start pass of an add-on: the unlock rule (unless `alwaysShown`), its level, shelf and
// in-plate pictures, price and ingredient id.
void upgradeAddOn(AdOns& addOn, const std::string& levelKey, int price, const std::string& ingredientId,
                  bool alwaysShown = false);

// An add-on's pictures for upgrade level `level`: the shelf picture of entry `picture` of
// itemUpgradeRaw and the in-plate picture of the same entry of `inPlate` (both clamped, logged).
void showAddOnLevel(AdOns& addOn, int level, int picture, const std::vector<std::string>& inPlate,
                    const char* inPlateName);

// Lays a cooked main item on the plate: frees its stove, marks the plate, moves the item under the
// plate's item parent with its in-plate picture, and runs the plate's scalePlate. `keepScale`
// leaves the item at the scale it had on its stove (else scale 1, picture at natural size).
void layMainItem(Plate& plate, engine::GameObject* item, bool keepScale);

// The tap on a plate: without its main item (or while it takes no taps) it plays "Click Item";
// with it the plate goes to the customers.
void plateTap(Plate& plate, PlateManager* manager);

// The tap on a concrete plate: nothing until its main item lies on it and it takes taps; the hint
// closes when `closesHint`; then the plate goes to the customers.
void serveFilledPlate(Plate& plate, PlateManager* manager, bool closesHint);

// The unmatched-tap rule of a plate: a second unmatched tap inside the window throws it away
// through its manager and reports the bin to the side target.
void countUnmatchedTap(Plate& plate, PlateManager* manager);

// Dish id of the plate's ingredient list from restaurant `restaurant`'s catalogue (0 to 3).
void findPlateDish(Plate& plate, int restaurant);

// Moves every child of `container` that carries component T to the front (drawn first), re-reading
// the child count after each move.
template <class T>
void moveKindToFront(engine::GameObject* container);

// Switch-on of a concrete plate: unlocked and its stand shown once the plate count under
// `unlockKey` reaches its number; its own ingredient id in every case.
void switchOnPlate(Plate& plate, const std::string& unlockKey, const std::string& plateId);

}  // namespace shelf_steps

#include "engine/core/GameObject.h"

template <class T>
void shelf_steps::moveKindToFront(engine::GameObject* container) {
  if (!container) return;
  for (std::size_t i = 0; i < container->childCount(); ++i) {
    engine::GameObject* child = container->child(i);
    if (child && child->getComponent<T>()) child->setSiblingIndex(0);
  }
}
