#pragma once

#include <string>
#include <vector>

#include "stations/ChainStove.h"

namespace engine {
class Image;
}
class Table4_StoveManager;

// Restaurant 4's stove base: the cook-then-burn chain with a control knob that turns and a lamp
// that lights while the egg cooks, and the lock rule of the second stove that the first tutorial
// levels keep for the first stove's eggs.
class Table4_Stove : public ChainStove {
 public:
  // Also puts the knob back and the lamp off, so a chain cut short leaves no turned knob.
  void doFreeStoves() override;
  // The flagged second stove stays locked while the early tutorials still need only the first one.
  void checkSecondStove();

  void awake() override;
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table4_StoveManager> stoveManager;
  engine::Ref<engine::GameObject> knob;
  engine::Ref<engine::Image> Indicator;  // the lamp
  std::vector<std::string> On_Off_imag;  // lamp pictures: [0] off, [1] on
  bool checkstove = false;               // the second stove of the early tutorials

 protected:
  DialScales dialScales() const override { return {{0.4f, 0.4f}, {0.35f, 0.35f}}; }
  StoveManager* manager() const override;
  // The knob turns on and the lamp lights while the egg cooks.
  void chainPlaced() override;
  void chainCooked() override;
  void logCooked() const override;

  // The stove's upgrade opened it (or the scene left it open); a tutorial rule never opens more.
  bool openedByUpgrade_ = false;

 private:
  void turnKnob(float degrees);
  void setLamp(std::size_t picture);
};
