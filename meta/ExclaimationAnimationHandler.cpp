/*
 * Sets the mark's visibility and its clip together from one query, so the two agree after each
 * call.
 */
#include "meta/ExclaimationAnimationHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "meta/UpgradesAndLevelUI.h"

PANQUETTE_REGISTER_COMPONENT(ExclaimationAnimationHandler);
PANQUETTE_REGISTER_METHOD(ExclaimationAnimationHandler, shouldUpgradeButtonAnimate);

void ExclaimationAnimationHandler::visitFields(engine::FieldVisitor& v) {
  v("animationOfUpgradeButton", animationOfUpgradeButton);
  v("upgradeAndLevelUI", upgradeAndLevelUI);
}

void ExclaimationAnimationHandler::shouldUpgradeButtonAnimate() {
  UpgradesAndLevelUI* screens = upgradeAndLevelUI.get();
  // A missing screen controller counts as no recommendation. The answer is not kept up to date: a
  // later change shows after another call.
  const bool recommended = screens && screens->isAnyRecommendationAvailable();
  gameObject().setActive(recommended);
  if (!animationOfUpgradeButton) return;
  if (recommended) {
    animationOfUpgradeButton->play(kClip);
  } else {
    animationOfUpgradeButton->stop();
  }
}
