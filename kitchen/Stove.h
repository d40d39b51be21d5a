#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// A place where a cooking item cooks and can burn: grills, pans, the fryer, soup and egg stoves.
class Stove : public engine::Component {
 public:
  // Takes a raw copy and runs the cook and burn timers.
  virtual void getItem(engine::GameObject* item);
  // Hides every smoke effect.
  virtual void disableSmoke();
  // Sets the cooking and burning times for the stove's upgrade level (0 s cooking when instant).
  virtual void setTimes();
  // Unlocks the stove when the restaurant's stove count reaches its number.
  virtual void upgradeItems();
  // Sends the tutorial id of the stove's cooked step.
  virtual void playTutorial();
  // The shelf stations' unlock rule.
  virtual void DoActiveItems();
  // Counts a burnt dish for the achievements.
  virtual void foodBurnt();
  // Frees the stove: stops its running fills and pulses and forgets its item.
  virtual void doFreeStoves();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> itemOnStove;         // the copy on the stove
  engine::Ref<engine::GameObject> timer;               // timer dial; its first child is the fill
  engine::Ref<engine::GameObject> lockOfStove;         // shown while locked
  std::vector<engine::Ref<engine::GameObject>> smoke;  // [0] cooking, [1] burnt
  engine::Ref<engine::GameObject> unlockParticles;
  engine::Ref<engine::GameObject> positionOfItem;  // where the item is put
  std::vector<std::string> counterImages;          // timer sprites: [0] cooking, [1] burning
  std::vector<std::string> counterChildImages;     // fill sprites: [0] cooking, [1] burning
  bool isLocked = false;
  bool byDefaultUnlock = false;
  bool hasDoneCook = false;      // the item has finished cooking
  bool isFree = false;           // can take an item
  bool noBurnMode = false;       // no-burn booster on
  bool isInstantCook = false;    // instant-cook booster on
  bool isTutorialLevel = false;  // cooked items never burn on this level
  int unlockedNumber = 0;        // stove count at which this stove unlocks
  float timeOfStoveForCook = 0.0f;
  float timeOfStoveForBurn = 0.0f;
  float scaleOfItem = 0.0f;
};
