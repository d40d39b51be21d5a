#pragma once

#include <string>
#include <vector>

#include "kitchen/Maker.h"

// The cake maker: a tap on the idle machine starts a batch; while it works the cake is cut, one
// frame every timeToMake / limmitOfCutting seconds, and at the end level + 1 cakes go to the
// maker manager. It never starts by itself.
class Table1_CakeMaker : public Maker {
 public:
  void onTap(const engine::TapEvent& event) override;
  void startMaker() override;
  // Machine picture, batch size and the cutting frames of its level; the cake template's pictures.
  void upgradeItem() override;
  // timeToMake for the next batch (1 s when instant); startMaker works it out itself.
  void setTime();
  // Makes a whole batch at once, with no timer, sound or cutting. Nothing calls it.
  void serveCakeAuto();
  void enableTouch() { isClickable = true; }
  void disableTouch() { isClickable = false; }
  // The cutting frames, shown in turn until the batch ends.
  engine::Routine cakeCuttAnimation();

  void visitFields(engine::FieldVisitor& v) override;

  engine::RoutineHandle cuttingCoroutine;
  int counterOfCake = 0;                          // the next cutting frame; kept from batch to batch
  int limmitOfCutting = 3;                        // frames per batch: 3, 6 or 9 by level
  std::vector<std::string> cakeCuttingAnimation;  // the working frames, a copy of the level's set
  std::vector<std::string> cake1CuttAnimation;
  std::vector<std::string> cake2CuttAnimation;
  std::vector<std::string> cake3CuttAnimation;

 private:
  void endOfBatch();
  void makeBatch();
};
