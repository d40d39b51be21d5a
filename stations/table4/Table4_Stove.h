#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "kitchen/Stove.h"

namespace engine {
class Image;
}
class Table4_StoveManager;

// Restaurant 4's stove base: the cook-then-burn chain with a control knob that turns and a lamp
// that lights while the egg cooks, and the lock rule of the second stove that the first tutorial
// levels keep for the first stove's eggs.
class Table4_Stove : public Stove {
 public:
  // Lays the copy on the stove and runs cook, then burn (unless this level or a booster stops it).
  void getItem(engine::GameObject* item) override;
  // Also puts the knob back and the lamp off, so a chain cut short leaves no turned knob.
  void doFreeStoves() override;
  // The flagged second stove stays locked while the early tutorials still need only the first one.
  void checkSecondStove();

  void awake() override;
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table4_StoveManager> stoveManager;
  std::vector<std::string> counterChild1Images;  // timer's second child: [0] cooking, [1] burning
  engine::Ref<engine::GameObject> knob;
  engine::Ref<engine::Image> Indicator;  // the lamp
  std::vector<std::string> On_Off_imag;  // lamp pictures: [0] off, [1] on
  bool checkstove = false;               // the second stove of the early tutorials

 protected:
  // The stove's upgrade opened it (or the scene left it open); a tutorial rule never opens more.
  bool openedByUpgrade_ = false;

 private:
  // Times and chains of one item; a callback of an earlier item sees another number and stops.
  bool chainGoesOn(std::uint64_t chain) const;
  void settled(std::uint64_t chain);
  void cooked(std::uint64_t chain);
  void burnPhase(std::uint64_t chain);
  void burnt(std::uint64_t chain);
  void setTimerPictures(std::size_t phase);
  void turnKnob(float degrees);
  void setLamp(std::size_t picture);

  std::uint64_t chain_ = 0;
  engine::TweenHandle cookFill_;
};
