#pragma once

#include <vector>

#include "kitchen/StoveManager.h"

namespace engine {
class Animator;
}

// Restaurant 4's stove manager: an egg copy goes to a free egg stove after a one-second egg
// animation over that stove; during the early tutorial levels only the first stove takes eggs.
class Table4_StoveManager : public StoveManager {
 public:
  // The last level whose tutorial can hold the second stove back (the coffee's).
  static constexpr int kLastTutorialLevel = 5;

  // Chooses and reserves a stove for the egg at once, so eggs tapped during one animation never
  // share a stove; an egg with no stove is destroyed.
  void placeItemOnStove(engine::GameObject* item) override;
  // The egg animation's second: then the egg lands on its reserved stove.
  engine::Routine PauseforAnimation(engine::Ref<engine::GameObject> egg, engine::Ref<Stove> stove,
                                    std::size_t animation);
  // Debug line only: whether the level is an unlock-item tutorial level.
  void checktutoriallevel();

  void visitFields(engine::FieldVisitor& v) override;

  int u = 0;                                                  // stove of the egg placed last
  engine::Ref<engine::GameObject> item1;                      // the egg placed last
  std::vector<engine::Ref<engine::Animator>> Egg_Animation1;  // one egg animation per stove
  // Tutorial flags hold the second stove back only up to this level (scene-set).
  int lastTutorialLevel = kLastTutorialLevel;

 private:
  void showEggAnimation(std::size_t index, bool on);
  // The tutorial gate: on the tutorial levels only stove 0 takes eggs until their hint was played.
  bool tutorialKeepsStoveForFirst(std::size_t index) const;
  bool isPlacedOrPending(const engine::GameObject& item) const;

  std::vector<engine::Ref<engine::GameObject>> pending_;  // eggs in their animation
};
