#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "kitchen/ShopScreens.h"
#include "meta/UI.h"

namespace engine {
class Image;
class ParticleEffect;
class Text;
}  // namespace engine
class MapScreensHub;
class UpgradeItems;

// The level map's screen controller: the target screen of the chosen job, the upgrade windows and
// the upgrade dialog with the map's coin and gem counters, the map's notices (keys, energy, no job
// left, more levels coming) and the shop behind its curtains. The hub and the other map components
// reach these screens through it.
//
// Lifecycle: start runs the coming-up notice and the after-level step.
class UpgradesAndLevelUI : public UI, public ShopScreens {
 public:
  // --- Target screen ------------------------------------------------------------------------

  // Fills the target screen from the job the economy holds and opens it.
  void showTargetScreen();
  // Fills the target screen: job, stars, key, goal sentence, time, side target, upgrade hint.
  void commonDataOfTargetScreen();
  // Takes the target screen away for a booster dialog (the holder stays).
  void hideTargetScreen();
  // Reports the start, refreshes the upgrade buttons and loads the job's kitchen (once per
  // opening of the screen).
  void clickOnPlayButtonOfTargetScreen();
  // The hub refused or could not finish the load that Play asked for: Play answers again.
  void loadRefused() { playPressed_ = false; }
  // Closes the target screen and shows restaurant n's upgrade window.
  void clickOnUpgradeButton(int restaurant);
  void openUpgradeWindow();
  // Hides this controller's object and every upgrade window.
  void clickOnContineuButton();
  void clickOnShowTargetContent();
  // Closes the target screen (its holder stays) or another map dialog (with its holder).
  void clickOnCrossButtonOfDialogue(engine::GameObject* dialogue);
  bool isAnyRecommendationAvailable();
  void updateBoosterText() override;

  // --- Upgrade dialog and counters -------------------------------------------------------------

  // Opens the dialog for an upgrade button: the unlock message when it is locked, else the offer.
  void clickOnItemForUpgrade(engine::GameObject& item);
  // Fills the quantity and advantage parts from the button on offer.
  void commonInformationForUpgradedItem();
  // Buys for coins, or offers the gem route when the coins were short.
  void clickOnBuyUpgradeButton();
  void clickOnCrossButtonOfUpgradeDialogue();
  void closeDialogueOfUpgradeDialogue(engine::GameObject* dialogue);
  // The gem route: every coin held at opening plus the gem price, or the shop when gems are short.
  void clickOnBuyUpgradeFromOutOfCurrencyButton();
  // Hands the paid purchase to the button; false when the button bought nothing.
  bool upgradeClickedItem();
  void showCoins();
  void showGems() override;

  // --- Notices and the shop ------------------------------------------------------------------

  void clickOnComingUpBoard();
  void clickOnAchievmentButton();
  void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
  void ShowWhyLevelCantOpenAssetBundle();
  void showInformationDialogue();
  void updateKeys();
  void showEnergyLowMsg();
  void clickOnGetEnergyButton();
  void showNoJobAvailableDialogue();
  void PlayCurrentLevel();
  void clickOnOkbuttonOfFindJob();
  void openShopDialogue();
  void PlayOpeninganimation();
  void ShowAdsConsentDialogue();
  void ShowDialoguepanel(engine::GameObject* dialogue);
  void CloseAdConsentDialogue();
  // The shop's: the advert offer goes when it is showing.
  void hideAdsOfferIfShown() override;
  void CLikconCrossofExit(engine::GameObject* dialogue);
  void goToMainMenu();
  void CloseBgforScroller();

  // The coming-up notice, then the after-level step.
  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  // The hub; null (logged by the callers) when it is not a MapScreensHub.
  MapScreensHub* hub() const;

  // Texts of the goal sentence and the messages, as the screens write them.
  // The goal half: the first positive of coins, dishes, thumbs up; `previous` when none is.
  static std::string goalHalf(int coins, int dishes, int thumbsUp, const std::string& previous);
  // The time half, with the side-target sentence after it.
  static std::string timeHalf(int seconds, int sideTarget);
  static std::string keysMessage(int requiredKeys, int heldKeys, bool isLevel);

  engine::Ref<engine::Component> levelAndUpgradeManager;  // the hub, a MapScreensHub
  engine::Ref<engine::GameObject> shopDialogue;
  engine::Ref<engine::GameObject> upgradeItemDialogue;
  engine::Ref<engine::GameObject> infoDialogue;
  engine::Ref<engine::GameObject> dialogueInformationPart;
  engine::Ref<engine::GameObject> quatityInformationPart;
  engine::Ref<engine::GameObject> advantageInformationPart;
  engine::Ref<engine::GameObject> upgradeItemForRequest;
  engine::Ref<engine::GameObject> outOfCurrencyDialogue;
  engine::Ref<engine::GameObject> missionAndAchievmentDialogue;
  engine::Ref<engine::GameObject> comingUpDialogue;
  std::vector<engine::Ref<engine::GameObject>> upgradeWindows;  // by restaurant index 0..3
  engine::Ref<engine::GameObject> placeOfPlayButton;
  engine::Ref<engine::GameObject> playButton;
  engine::Ref<engine::GameObject> targetScreen;
  engine::Ref<engine::GameObject> noJobAvaiableDialogue;
  engine::Ref<engine::GameObject> upgradeButton;  // its first child carries the exclamation mark
  engine::Ref<engine::GameObject> captionForShowTarget;
  engine::Ref<engine::GameObject> getEnergyButton;
  std::vector<engine::Ref<engine::Text>> textOfInformation;  // 7 price and balance texts
  std::vector<engine::Ref<engine::Image>> quantityImageOfDialogue;
  std::vector<engine::Ref<engine::Image>> advatageImageOfDialogue;
  engine::Ref<engine::Text> nameOfUpgrade;
  std::vector<engine::Ref<engine::Text>> textQuantityOfDialogue;
  std::vector<engine::Ref<engine::Text>> textAdvantageOfDialogue;
  engine::Ref<engine::Text> infoDialogueText;
  engine::Ref<engine::Image> targetImage;
  engine::Ref<engine::Image> timer;
  engine::Ref<engine::Image> sideTarget;
  std::vector<engine::Ref<engine::Image>> levelCounterStars;  // first child: the filled star
  std::vector<engine::Ref<engine::Image>> keysOnLevelTarget;
  engine::Ref<engine::Image> fillerOfLevelCounter;
  engine::Ref<engine::GameObject> coinsForShowOnBar;  // with an Animator
  engine::Ref<engine::GameObject> gemsForShowOnBar;
  engine::Ref<engine::Text> textForCoins;
  engine::Ref<engine::Text> textForGems;
  engine::Ref<engine::Text> textForCoins_2;
  engine::Ref<engine::Text> textForGems_2;
  std::vector<std::string> targetedIcons;     // 0 coins, 1 dishes, 2 thumbs up
  std::vector<std::string> sideTargetImages;  // by side target 1..3
  engine::Ref<engine::Text> textForLevelNumber;
  engine::Ref<engine::Text> targetText;
  engine::Ref<engine::Text> notificationText;
  std::vector<engine::Ref<engine::Text>> newEateryText;
  int totalCoins = 0;
  int upgradeReqCoins = 0;
  int okStatus = 0;
  int levelNumber = 0;
  int subLevelNumber = 0;
  int targetLTime = 0;
  int targetLDishes = 0;
  int targetLThumbsUp = 0;
  int targetLCoins = 0;
  int sideTargetNumber = 0;
  int gamePlayNumber = 0;
  bool shouldParentOff = false;
  std::string targetTextForNotification;
  std::string timerTextForNotification;
  int ind_number = 0;
  engine::Ref<engine::GameObject> Curtain_Left;
  engine::Ref<engine::GameObject> Curtain_Right;
  engine::Ref<engine::GameObject> Ads_Consent_Dailogue;
  engine::Ref<engine::Text> Ads_Consent_Dailogue_info_text;
  engine::Ref<engine::GameObject> EventPanel;
  engine::Ref<engine::ParticleEffect> Confeti;

 private:
  UpgradeItems* itemOnOffer() const;
  void openNotice(engine::GameObject* dialogue, float peak, float duration);
  void afterLevelStep();
  void comingUpNoticeAtStart();
  void showUpgradeButtonAndHint();
  // A stored integer preference (absent reads `fallback`).
  int preference(const std::string& key, int fallback = 0) const;
  void setPreference(const std::string& key, int value);

  bool playPressed_ = false;  // Play has started the kitchen load of this opening
};
