#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "kitchen/Stove.h"

class StoveManager;

// The cook-then-burn chain the restaurants' stoves share. The copy settles on the stove, its
// cooked picture fades in while the timer ring runs, and unless the level or a booster switches
// burning off, a second ring burns it. A restaurant's stove says how its timer moves and adds its
// own steps at placing and at the cooked step.
class ChainStove : public Stove {
 public:
  // Lays the copy on the stove and runs cook, then burn.
  void getItem(engine::GameObject* item) override;
  // Also ends the running chain, so a callback of the item that left changes nothing.
  void doFreeStoves() override;

  void visitFields(engine::FieldVisitor& v) override;

  std::vector<std::string> counterChild1Images;  // timer's second child: [0] cooking, [1] burning

 protected:
  // How the timer grows, then settles, when the cooking starts.
  struct DialScales {
    engine::Vec2 grow;
    engine::Vec2 settle;
  };
  virtual DialScales dialScales() const = 0;
  // The stove's manager, told when an item burns.
  virtual StoveManager* manager() const = 0;
  // The stove's own steps when an item is laid on it and when it is cooked.
  virtual void chainPlaced() {}
  virtual void chainCooked() {}
  // The debug line written at the cooked step, before the burn phase is decided.
  virtual void logCooked() const {}
  // The timer is made the stove's last child, drawn over the item.
  virtual bool timerOnTop() const { return false; }

 private:
  // Each item on the stove runs its own chain; a callback of an earlier one sees another number.
  bool chainGoesOn(std::uint64_t chain) const;
  void settled(std::uint64_t chain);
  void cooked(std::uint64_t chain);
  void burnPhase(std::uint64_t chain);
  void burnt(std::uint64_t chain);
  void showTimerPictures(std::size_t phase);

  std::uint64_t chain_ = 0;
  engine::TweenHandle cookFill_;
};
