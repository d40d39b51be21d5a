#pragma once

#include <string>
#include <vector>

#include "kitchen/Maker.h"
#include "stations/MachineSteps.h"

namespace engine {
class Image;
}

// The juicer: starts a batch on its first frame and again whenever one of its juices is served,
// pours while it works, and hands level + 1 juices per batch to the maker manager.
class Table1_Juicer : public Maker {
 public:
  void startMaker() override;
  // Machine picture, batch size and pouring frames of its level; the juice template's pictures.
  void upgradeItem() override;
  // timeToMake for the next batch; startMaker works the same value out itself. Nothing calls it.
  void setTime();
  // The pouring frames, for startMaker to run.
  engine::Routine startPouring();

  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::Image> poringImages;    // the pouring stream, shown while pouring
  std::vector<std::string> spriteOfPouring;   // the working frames (0 and 1 are played)
  std::vector<std::string> spriteOf0Pouring;  // frames of the first set
  std::vector<std::string> spriteOf1Pouring;  // frames of the second set
  std::vector<std::string> spriteOf2Pouring;  // frames of the third set
  engine::RoutineHandle fillCoutine;          // the running pouring routine

 private:
  void endOfBatch();
  // The pouring fields, for the steps every pouring machine shares.
  machine_steps::PouringFields pouring();

  bool firstFrameDone_ = false;
};
