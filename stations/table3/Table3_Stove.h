#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "kitchen/Stove.h"

class CookingItem;
class Table3_StoveManager;

// Restaurant 3's stove base: the cook-then-burn chain the fryer runs as it is and the soup stove in
// two phases. Every callback of the chain carries the number of the chain it belongs to, so a step
// of an item that left the stove (plated, thrown away) never touches the next one.
class Table3_Stove : public Stove {
 public:
  // Lays the copy on the stove and runs cook, then burn (unless this level or a booster stops it).
  void getItem(engine::GameObject* item) override;
  // Also ends the running chain.
  void doFreeStoves() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table3_StoveManager> stoveManager;
  std::vector<std::string> counterChild1Images;  // timer's second child: [0] cooking, [1] burning

 protected:
  // The sound a landing plays.
  virtual void playLandingSound();
  // Puts the item on the stove: at positionOfItem, parented to the stove, the timer drawn on top.
  virtual void layItem(engine::GameObject& item);
  // The cooked step once the raw picture has faded out (the soup's mixture ends here).
  virtual void cooked(std::uint64_t chain);
  // The burnt picture of the item on the stove, or null.
  virtual const std::string* burntPicture(CookingItem& item);

  // A new chain; the callbacks of every earlier one stop.
  std::uint64_t beginChain();
  bool chainGoesOn(std::uint64_t chain) const;
  // Step 6 on: the landing squash, then the timer and the fades.
  void squashThenCook(std::uint64_t chain);
  // The burn phase and its end.
  void burnPhase(std::uint64_t chain);
  void burnt(std::uint64_t chain);
  void setTimerPictures(std::size_t phase);
  // Marks the item cooked and lets it burn unless this level or the no-burn booster says no.
  void cookedThenBurn(std::uint64_t chain);
  // Hides the timer and stops its cooking fill.
  void stopCookTimer();

 private:
  void settled(std::uint64_t chain);

  std::uint64_t chain_ = 0;
  engine::TweenHandle cookFill_;
};
