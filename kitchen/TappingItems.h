#pragma once

#include <string>

#include "engine/core/Component.h"

// Anything the player taps on a shelf: the ingredients and the cupcake tray.
class TappingItems : public engine::Component {
 public:
  // Shows the station when its unlock mark is set (or it is unlocked by default), else hides it;
  // the first time it is found unlocked it plays its unlock effect and sound.
  virtual void DoActiveItems();
  // The tap on the shelf object; the concrete ingredient decides what a tap makes.
  void onTap(const engine::TapEvent& event) override;

  void visitFields(engine::FieldVisitor& v) override;

  int priceOfItem = 0;           // coins this ingredient adds to the dish it goes into
  std::string nameOfItem;        // ingredient id ("TABLE1_STEAK"), appended to a plate's list
  bool isClickable = false;      // taps are acted on only while true
  bool byDefaultUnlock = false;  // present without an unlock mark
  engine::Ref<engine::GameObject> unlockParticles;  // shown the first time the station unlocks

  // Runtime only: on its way to the dustbin. Tap handlers and the managers leave such an item alone.
  bool isBeingTrashed = false;
};
