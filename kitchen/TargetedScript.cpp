/*
 * Drives the task bar: setTargetIconAndText lays out the icon, total and side target, then
 * addToTarget turns each reported count into a fill fraction, a text and a short icon pulse. The
 * two share totalTargetSet, so the set-up has to come first; with a total still at 0 the bar shows
 * full. Reaching half the target also requests an advert, except on the listed levels.
 */
#include "kitchen/TargetedScript.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/Tutorial.h"
#include "services/ads/InterstitialAdLoading.h"

PANQUETTE_REGISTER_COMPONENT(TargetedScript);

namespace {

// The first three levels of restaurants 4, 1 and 2 never interrupt play with an advert.
constexpr std::array<int, 9> kLevelsWithoutAdvert = {1, 2, 3, 11, 12, 13, 31, 32, 33};

}  // namespace

void TargetedScript::setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget) {
  iconNumberActive = iconNumber;
  totalTargetSet = static_cast<float>(totalTarget);

  // Zero means the level has no side target: no tutorial id is sent and the icon is hidden.
  if (sideTarget != 0) {
    if (Tutorial* tutorial = Tutorial::instance.get()) {
      tutorial->sendIDForTutorial(GameConstants::sideTargetTutorialId(sideTarget));
    }
    if (sideTargetImage) {
      if (sideTarget > 0 && sideTarget < static_cast<int>(sideTargetSprites.size())) {
        sideTargetImage->setSprite(sideTargetSprites[sideTarget]);
      } else {
        engine::logError("TargetedScript: no side-target icon for ", sideTarget, " (",
                         sideTargetSprites.size(), " set)");
      }
      sideTargetImage->setEnabled(true);
    }
  } else if (sideTargetImage) {
    sideTargetImage->setEnabled(false);
  }

  if (targetedIcon && iconNumber >= 0 && iconNumber < static_cast<int>(targetIconSprite.size())) {
    targetedIcon->setSprite(targetIconSprite[iconNumber]);
    targetedIcon->setNativeSize();
  }

  if (fillBar) fillBar->setFillAmount(0.0f);
  if (targetTotalText) targetTotalText->setText("/" + std::to_string(totalTarget));
  if (targetCurrentText) targetCurrentText->setText("0");
}

// The amount is the whole count so far, not an increment. With a total of 40, a call with 10 gives
// 0.25 and a later call with 20 gives 0.5, the point where the advert is asked for.
void TargetedScript::addToTarget(int amount) {
  // A job without a positive target has nothing left to reach: its bar shows full.
  difference = totalTargetSet > 0.0f ? static_cast<float>(amount) / totalTargetSet : 1.0f;
  auto* tweens = world().system<engine::TweenSystem>();
  if (fillBar && tweens) {
    // The earlier fill is killed first so that two tweens do not drive one bar. The fraction is
    // clamped because a count can pass the total: 50 of 40 gives 1.25.
    tweens->kill(*fillBar, false);
    tweens->fill(*fillBar, std::clamp(difference, 0.0f, 1.0f), 0.2f);
  }

  const GameEconomy* economy = GameEconomy::instance.get();
  // Without an economy the level counts as 0, which is not in the list, so the advert can still be
  // asked for.
  const int level = economy ? economy->levelNumber : 0;
  if (std::find(kLevelsWithoutAdvert.begin(), kLevelsWithoutAdvert.end(), level) !=
      kLevelsWithoutAdvert.end()) {
    engine::logDebug("Ad no");
  } else if (difference >= 0.5f && !_runOnce && !advertAsked_) {
    // Asked once per level, even while the first request still waits for its advert.
    advertAsked_ = true;
    // The callback can run after the component has gone, so it holds a Ref and tests it first.
    engine::Ref<TargetedScript> self(this);
    auto action = [self] {
      if (self) self->_runOnce = true;
    };
    if (InterstitialAdLoading* loading = InterstitialAdLoading::instance.get()) {
      loading->loading_wait_panel(action);
    } else {
      action();
    }
  }

  if (targetedIcon && tweens) {
    engine::GameObject& icon = targetedIcon->gameObject();
    tweens->kill(icon, false);
    tweens->sequence()
        .append(tweens->scale(icon, 1.2f, 0.1f))
        .append(tweens->scale(icon, 1.0f, 0.1f))
        .setTarget(icon);
  }

  targetCurrent = amount;
  if (targetCurrentText) targetCurrentText->setText(std::to_string(amount));
}

void TargetedScript::visitFields(engine::FieldVisitor& v) {
  v("targetTotalText", targetTotalText);
  v("targetCurrentText", targetCurrentText);
  v("targetedIcon", targetedIcon);
  v("sideTargetImage", sideTargetImage);
  v("targetIconSprite", targetIconSprite);
  v("sideTargetSprites", sideTargetSprites);
  v("fillBar", fillBar);
  v("iconNumberActive", iconNumberActive);
  v("totalTargetSet", totalTargetSet);
  v("difference", difference);
  v("targetCurrent", targetCurrent);
  v("_runOnce", _runOnce);
}
