#include "kitchen/GameComplete.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/Table.h"
#include "engine/ui/ParticleEffect.h"

PANQUETTE_REGISTER_COMPONENT(GameComplete);

void GameComplete::levelCompleted() {
  // filled in with the kitchen interface
}

void GameComplete::levelFailed() {
  // filled in with the kitchen interface
}

void GameComplete::clickOnReplay() {
  // filled in with the kitchen interface
}

void GameComplete::clickOnHome() {
  // filled in with the kitchen interface
}

void GameComplete::clickOnNext() {
  // filled in with the kitchen interface
}

void GameComplete::DoubleCoins() {
  // filled in with the kitchen interface
}

void GameComplete::rewardOnRewardedVideo() {
  // filled in with the kitchen interface
}

void GameComplete::openFacebookPage() {
  // filled in with the kitchen interface
}

void GameComplete::commonThings(const std::string&) {
  // filled in with the kitchen interface
}

void GameComplete::checkenergyDialogue() {
  // filled in with the kitchen interface
}

engine::Routine GameComplete::stopGame(float) {
  // filled in with the kitchen interface
  co_return;
}

engine::Routine GameComplete::countTotalCoins() {
  // filled in with the kitchen interface
  co_return;
}

engine::Routine GameComplete::countRewardOfWatchVideo(int) {
  // filled in with the kitchen interface
  co_return;
}

void GameComplete::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("noRewardPrefab", noRewardPrefab);
  v("levelCompleteDialogue", levelCompleteDialogue);
  v("levelFailDialogue", levelFailDialogue);
  v("combinationOfReward", combinationOfReward);
  v("nextButtons", nextButtons);
  v("randomGemsToAdd", randomGemsToAdd);
  v("targetImageOnLevelFail", targetImageOnLevelFail);
  v("targetImageSprite", targetImageSprite);
  v("sideTargetSprite", sideTargetSprite);
  v("sideTarget", sideTarget);
  v("levelText", levelText);
  v("targetTextForLevelFail", targetTextForLevelFail);
  v("earnedCoinsOnLevelFail", earnedCoinsOnLevelFail);
  v("totalCoinsText", totalCoinsText);
  v("gemsText", gemsText);
  v("keyText", keyText);
  v("comboText", comboText);
  v("starsParticles", starsParticles);
  v("nextButtonPos", nextButtonPos);
}
