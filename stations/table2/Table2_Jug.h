#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kitchen/Maker.h"

namespace engine {
class Image;
}
class Table2_Juice;

// The jug that fills restaurant 2's glasses, one at a time: it moves to a glass, tilts, pours for
// the making time, tilts back, and then goes on to the next empty glass or home. It has no tap and
// makes no copies.
class Table2_Jug : public Maker {
 public:
  // Fills one glass; ignored while the jug works or when the glass is full.
  void jugFillGlass(Table2_Juice* glass);
  // Back to the home spot.
  void placeJugOnOriginalPlace();
  // Picture, batch size and pouring frames by the stored jug level.
  void upgradeItem() override;
  // timeToMake as a fill works it out. Nothing calls it.
  void setTime();
  // The pouring stream's frames.
  engine::Routine startPouring();
  // Fills the template glass at once and serves it. Nothing calls it.
  void serveDrinkAuto();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> originalPosition;  // home spot
  engine::Ref<engine::Image> pouringImages;          // the stream, shown while pouring
  std::vector<std::string> spriteOfPouring;          // working frames (0 and 1 are played)
  std::vector<std::string> spriteOf0Pouring;
  std::vector<std::string> spriteOf1Pouring;
  std::vector<std::string> spriteOf2Pouring;
  engine::RoutineHandle fillCoutine;  // the running pouring routine

  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kTiltSeconds = 0.1f;
  static constexpr float kTiltDegrees = 61.0f;

 private:
  void tilt(std::uint64_t fill, Table2_Juice* glass);
  void pour(std::uint64_t fill, Table2_Juice* glass);
  void poured(std::uint64_t fill, Table2_Juice* glass);
  void stopPouring();

  // Each fill has its own number, so a callback of an earlier one stops.
  std::uint64_t fill_ = 0;
};
