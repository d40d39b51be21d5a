#pragma once

#include <string>
#include <vector>

#include "stations/ChainStove.h"

class Table1_StoveManager;

// Restaurant 1's stove base: the cook-then-burn chain, its timer growing to 0.8 and settling at
// 0.7 over the grill.
class Table1_Stove : public ChainStove {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table1_StoveManager> stoveManager;

 protected:
  DialScales dialScales() const override { return {{0.8f, 0.8f}, {0.7f, 0.7f}}; }
  bool timerOnTop() const override { return true; }
  StoveManager* manager() const override;
  void logCooked() const override;

  // The unlock by the stove count under `unlockKey`: free, unlocked and its lock hidden once the
  // count reaches unlockedNumber; below it the stove stays as the scene set it.
  void unlockByCount(const std::string& unlockKey);
  // Whether the level being played is one of the stove's no-burn levels.
  void readNoBurnLevel(const std::vector<int>& levels);
  // The level being played, as the level controller holds it.
  int levelOfTable() const;
};
