#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "kitchen/Stove.h"

class Table2_StoveManager;

// Restaurant 2's stove base: the cook-then-burn chain of the lobster and octopus stoves.
class Table2_Stove : public Stove {
 public:
  // Lays the copy on the stove and runs cook, then burn (unless this level or a booster stops it).
  void getItem(engine::GameObject* item) override;
  // Also ends the chain of the item that left, so none of its later steps runs.
  void doFreeStoves() override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2_StoveManager> stoveManager;
  std::vector<std::string> counterChild1Images;  // timer's second child: [0] cooking, [1] burning

 protected:
  // The unlock of the concrete stoves: open once the stored count reaches unlockedNumber.
  // Answers whether it opened.
  bool unlockByCount(const std::string& unlockKey);
  // isTutorialLevel from the level being played and the stove's no-burn levels.
  void markNoBurnLevel(const std::vector<int>& levels);
  // The cooking and burning times from the economy (0 s cooking while instant).
  void setTimesFrom(int cookSeconds, int burnSeconds);

 private:
  // Each item placed starts a new chain; a callback of an earlier chain sees another number.
  bool chainGoesOn(std::uint64_t chain) const;
  void settled(std::uint64_t chain);
  void cooked(std::uint64_t chain);
  void burnPhase(std::uint64_t chain);
  void burnt(std::uint64_t chain);
  void setTimerPictures(std::size_t phase);

  std::uint64_t chain_ = 0;
  engine::TweenHandle cookFill_;
};
