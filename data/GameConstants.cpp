#include "data/GameConstants.h"

namespace {

std::string join(std::string_view a, std::string_view b) {
  std::string out;
  out.reserve(a.size() + b.size());
  out.append(a).append(b);
  return out;
}

}  // namespace

std::string GameConstants::levelJobKey(int level) { return levelNumber + subLevels + std::to_string(level); }

std::string GameConstants::levelKeyKey(int level) { return keyGot + std::to_string(level); }

std::string GameConstants::levelKeyAddedKey(int level) {
  return keyGot + "isAdded of" + std::to_string(level);
}

std::string GameConstants::firstLevelStatusKey(int level) {
  return tutorialLevel1Status + std::to_string(level);
}

std::string GameConstants::levelLoadedKey(int level) { return levelNumber + std::to_string(level); }

std::string GameConstants::unlockItemKey(std::string_view objectName) {
  return join(unlockItemsStatus, objectName);
}

std::string GameConstants::unlockParticlesKey(std::string_view objectName) {
  return join(unlockItemsStatus, objectName) + "Particles";
}

std::string GameConstants::coinsUpgradedKey(std::string_view upgradeKey) {
  return join(coinsUpgraded, upgradeKey);
}

std::string GameConstants::sideTargetTutorialKey(int sideTarget) {
  return runtutorialForSideTarget + std::to_string(sideTarget);
}

std::string GameConstants::sideTargetTutorialId(int sideTarget) {
  return sideTargetTutorial + std::to_string(sideTarget);
}

std::string GameConstants::claimedKey(std::string_view achievementName) {
  return join("Claimed_", achievementName);
}

std::string GameConstants::levelUpgradeClickedKey(int level) {
  return "isThisLEvelUpgradeClicked" + std::to_string(level);
}

std::string GameConstants::tutorialStepKey(std::string_view variantKey, std::string_view stepKey) {
  return join(variantKey, stepKey);
}
