#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The task bar of the head-up display (icon, count, "/" total, fill, side-target icon); it also
// offers the level's one interstitial advert at half the target.
class TargetedScript : public engine::Component {
 public:
  // Shows the task, its total and the side target at level start.
  void setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget);
  // Shows the task's new count and fill; offers the advert once half the target is reached.
  void addToTarget(int amount);

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::Text> targetTotalText;    // "/" and the total
  engine::Ref<engine::Text> targetCurrentText;  // the current count
  engine::Ref<engine::Image> targetedIcon;
  engine::Ref<engine::Image> sideTargetImage;
  std::vector<std::string> targetIconSprite;   // by task: 0 coins, 1 dishes, 2 thumbs-up
  std::vector<std::string> sideTargetSprites;  // by side-target number
  engine::Ref<engine::Image> fillBar;
  int iconNumberActive = 0;
  float totalTargetSet = 0.0f;
  float difference = 0.0f;  // last count / total
  int targetCurrent = 0;
  bool _runOnce = false;  // the half-target advert of this level has run

 private:
  bool advertAsked_ = false;  // the half-target advert has been asked for
};
