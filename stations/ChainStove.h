#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "kitchen/Stove.h"

class CookingItem;
class StoveManager;

// The cook-then-burn chain the restaurants' stoves share. The copy settles on the stove, its
// cooked picture fades in while the timer ring runs, and unless the level or a booster switches
// burning off, a second ring burns it. A restaurant's stove says how its timer moves and adds its
// own steps at placing and at the cooked step. Every callback of the chain carries the number of
// the chain it belongs to, so a step of an item that left the stove never touches the next one.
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
  // The sound a landing plays (the grill's sizzle).
  virtual void playLandingSound();
  // Puts the item on the stove: at positionOfItem, parented to the stove with the timer.
  virtual void layItem(engine::GameObject& item);
  // The stove's state once an item lies on it: taken, and not cooked yet.
  virtual void takeItem(engine::GameObject& item);
  // True when the chain ends at the cooked step, the item neither marked cooked nor burning
  // (a soup's mixture waiting for its add-on).
  virtual bool stopsAtCooked() { return false; }
  // The burnt picture of the item on the stove, or null.
  virtual const std::string* burntPicture(CookingItem& item);

  // A new chain; the callbacks of every earlier one stop.
  std::uint64_t beginChain();
  // Each item on the stove runs its own chain; a callback of an earlier one sees another number.
  bool chainGoesOn(std::uint64_t chain) const;
  // The landing squash, then the timer and the fades, then cook and burn.
  void squashThenCook(std::uint64_t chain);
  void showTimerPictures(std::size_t phase);

  // Opens the stove once the stored count under `unlockKey` reaches unlockedNumber: free,
  // unlocked, its lock hidden. Below it the stove stays as the scene set it. Answers whether it
  // opened.
  bool unlockByCount(const std::string& unlockKey);
  // isTutorialLevel from the level being played and the stove's no-burn levels.
  void markNoBurnLevel(const std::vector<int>& levels);
  // The level being played, as the stove manager's controller holds it.
  int levelOfTable() const;
  // The cooking and burning times from the economy (0 s cooking while instant).
  void setTimesFrom(int cookSeconds, int burnSeconds);

 private:
  void settled(std::uint64_t chain);
  void cooked(std::uint64_t chain);
  void burnPhase(std::uint64_t chain);
  void burnt(std::uint64_t chain);

  std::uint64_t chain_ = 0;
  engine::TweenHandle cookFill_;
};
