#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class UpgradesAndLevelUI;

// The exclamation mark on the map's upgrade button: shown and animated while some upgrade is
// recommended, hidden otherwise.
class ExclaimationAnimationHandler : public engine::Component {
 public:
  static constexpr const char* kClip = "Exclaim";

  engine::Ref<engine::Animator> animationOfUpgradeButton;
  engine::Ref<UpgradesAndLevelUI> upgradeAndLevelUI;

  void awake() override { shouldUpgradeButtonAnimate(); }
  void visitFields(engine::FieldVisitor& v) override;

  void shouldUpgradeButtonAnimate();
};
