#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "meta/BoostList.h"
#include "meta/MenuDialogs.h"

namespace engine {
class Text;
}
class Boosts;
class LevelAndUpgradeManager;
class UpgradesAndLevelUI;

// The level map's booster dialog: it sells one unit of a booster for gems, or gives the first one
// free, and shows a locked booster's unlock message. It holds the target screen's four booster
// buttons and sets them up when the map starts.
//
// A purchase is one: the confirmation acts only while the dialog is open (a second tap of OK, or
// one during the closing, buys nothing), and the gems are taken by a checked spend, so a balance
// that fell short since the dialog opened sends the player to the shop instead of below zero.
class BoostsManager : public engine::Component, public BoostList {
 public:
  BoostsManager() : dialogs_(*this) {}

  void clickOnBoosts(engine::GameObject* boostedButton, bool firstTry);
  void clickOnOkButton();
  void clickOnCrossButtonOfBoost();
  void clickOnCrossButtn(engine::GameObject* dialogue);
  void showInformation(const std::string& message);
  void increaseBoostNumber();
  void updateBoosts() override;
  void updateBoosterText() { updateBoosts(); }
  // The target screen was filled for the job `key` ("17-2"): the badges, and the first-use hand.
  void showRecomendBoost(const std::string& key);
  void showRecomendIfNeeded(const std::string& key) override { showRecomendBoost(key); }

  // Every booster's set-up.
  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<LevelAndUpgradeManager> levelAndUpgradeManager;
  std::vector<engine::Ref<Boosts>> boosts;
  engine::Ref<engine::GameObject> bootsDialogue;
  engine::Ref<engine::GameObject> dialogueInformationPart;
  engine::Ref<engine::GameObject> dialogueInformation;
  engine::Ref<engine::GameObject> moreGemsRequiredObject;
  engine::Ref<engine::GameObject> boostedItem;
  engine::Ref<engine::GameObject> buyGemsButton;
  engine::Ref<engine::GameObject> buyBoostButton;
  engine::Ref<engine::GameObject> getFreeButton;
  engine::Ref<engine::Text> textForStatment;
  engine::Ref<engine::Text> textOfInformation;
  engine::Ref<engine::Text> informationOfunlockItem;
  engine::Ref<engine::Text> priceText;
  int totalGems = 0;
  int boostsReqCoins = 0;
  int moreGemsRequired = 0;
  int okStatus = 0;
  bool shouldTargetScreenShow = false;
  int boostNumberSelected = 0;

 private:
  UpgradesAndLevelUI* screens() const;
  void open(engine::GameObject& dialog);

  MenuDialogs dialogs_;
};
