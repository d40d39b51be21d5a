#pragma once

#include "kitchen/Maker.h"

// The juicer: starts on its first frame and again whenever one of its juices is served, and makes
// level + 1 juices a cycle.
class Table3_Juicer : public Maker {
 public:
  void startMaker() override;
  void upgradeItem() override;
  // timeToMake for the next cycle; startMaker works the same value out itself.
  void setTime();

  void start() override;

 private:
  static void endOfCycle(Maker& machine);
};
