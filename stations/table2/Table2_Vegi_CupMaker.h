#pragma once

#include <string>
#include <vector>

#include "kitchen/Maker.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// The vegetable-cup press: a tap on the idle machine pulls its handle down, mixes while it works
// and, at the end, lets the handle up and makes level + 1 cups for the holders.
class Table2_Vegi_CupMaker : public Maker {
 public:
  void startMaker() override;
  void upgradeItem() override;
  // An idle, clickable machine starts a cycle.
  void onTap(const engine::TapEvent& event) override;
  // timeToMake as a cycle works it out. Nothing calls it.
  void setTime();
  // Makes the batch at once. Nothing calls it.
  void serveCakeAuto();
  void enableTouch() { isClickable = true; }
  void disableTouch() { isClickable = false; }
  // The handle going down frame by frame; then the mixing.
  engine::Routine pressButton();
  // The handle coming up from its last frame.
  engine::Routine unPressButton();
  // The mixing sound, every 0.3 s until stopped.
  engine::Routine playShakingSound();

  void visitFields(engine::FieldVisitor& v) override;

  std::vector<std::string> upgradeBaseSprite;  // base picture by level
  std::vector<std::string> pressHandleSprite;  // working handle frames
  std::vector<std::string> pressHandle1Sprite;
  std::vector<std::string> pressHandle2Sprite;
  std::vector<std::string> pressHandle3Sprite;
  engine::Ref<engine::Image> handlePress;
  engine::Ref<engine::Image> topImage;
  engine::Ref<engine::Image> baseImage;
  engine::Ref<engine::Animator> vegiAnimation;  // the mixing, while the handle is down
  engine::RoutineHandle shakingCoroutine;       // the press, shake-sound or release routine

  static constexpr double kHandleFrameSeconds = 0.2;
  static constexpr double kShakeSeconds = 0.3;
  static constexpr float kShakeVolume = 0.8f;

 private:
  void endOfCycle();
  void makeBatch();
  void replaceRoutine(engine::Routine routine);
  void showHandle(std::size_t frame);
};
