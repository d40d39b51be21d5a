#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/SceneLoadOperation.h"

namespace engine {
class Button;
class DialogController;
class Image;
class Text;
}  // namespace engine
class Combo;
class ContinueOffer;
class GameComplete;
class InLevelShop;
class LoadingPanel;
class PauseFlow;
class RateDialog;
class Table;
class TargetedScript;
class TimerOrCustomer;

// The in-level interface of a kitchen: head-up display counts and widgets, pause, quit and restart
// through the energy confirmation, the back key, scene changes behind the loading panel, the rate
// dialog, the in-level shop, the continue offer and the level-6 don't-trash hint.
//
// The scenes author its fields, and buttons call its methods by name, so both stay here; the work
// is done by parts it owns: the pause flow, the loading panel, the rate dialog and the continue
// offer (plain objects over the objects linked here), with the dialogs' phases, tweens and freeze
// kept by one engine::DialogController that the parts share.
class UiMAnager : public engine::Component {
 public:
  // Head-up display, on behalf of the level controller.

  // Starts the level clock.
  void runClock();
  // Shows the clock or the customer count (a level_codes::ClockCounts).
  void setTargetIconAndTextForCustomerOrTime(int iconNumber, int totalTarget);
  // Stops the level clock.
  void stopTimer();
  // Shows the task (a level_codes::Task), its total and the side target.
  void setTotalTarget(int currentTask, int targetTotal, int sideTarget);
  // One customer sent: the customer count goes down.
  void descreaseCustomerCounter();
  // Shows the task's new count.
  void updateTargetedBar(int numberForUpdateBar);
  // The clock ran out: the controller ends the level's time.
  void timeEndOfLevel();
  // Adds the extra seconds to the clock.
  void addSecondsTime();
  // Sets the customer count to the four of a continue.
  void decreaseCustomer();
  // Advances the combo; returns the combo number to show.
  int adComboCoins(int coins);
  // The level's combo coins.
  int getComboCoins();
  // Shows the stored gem total.
  void showGems();
  // Shows the stored coin total.
  void showCoins();
  // Shows both totals.
  void showGemsAndCoins();
  // Refreshes the counts and shows the head-up display.
  void enableTopUI();
  // Refreshes the counts and hides the head-up display.
  void disableTopUI();
  // Opens the level-complete screen.
  void completeLevel();
  // Opens the level-failed screen.
  void failLevel();

  // Pause, quit, restart and scenes.

  // The pause control: the pause dialog opens after the interstitial countdown, if any.
  void clickOnPauseButton();
  // Opens the pause dialog.
  void ShowPausePanel();
  // Closes a dialog and resumes the level.
  void clickOnContineuButton(engine::GameObject* dialogue);
  // The pause dialog's quit: opens the energy confirmation for quitting.
  void clickOnExitButton();
  // The pause dialog's restart: opens the energy confirmation for restarting.
  void clickOnRestartButton();
  // Confirms quit or restart: spends one energy and leaves or reloads the kitchen.
  void clickOnYesEnergyButton();
  // Loads a scene by name behind the loading panel with rotating tips; ignored while a load is
  // pending.
  void loadScene(const std::string& sceneName);
  // Lets the held scene activation go after the loading animation.
  engine::Routine LoadingAnimCompleted();
  // Shows a random tip at once and then every 2 s while the load is pending.
  engine::Routine showTips();
  // Shows the loading panel and the busy indicator for one frame.
  engine::Routine Load(int number);

  // Rate dialog.

  // Opens the rate dialog instead of the level-complete screen.
  void callRateDialogue();
  // Like: remembers the answer and opens the store page.
  void clickOnLikeButton();
  // Don't like: remembers the answer.
  void clickOnDontLikeButton();
  // Not now: asks again later.
  void clickOnNotNow();
  // Closes the rate dialog and opens the level-complete screen.
  void commonThingsOnRateDialogue();

  // Shop and dialog closers.

  // Opens the in-level shop with its curtains.
  void openShopDialogue();
  // Closes the in-level shop and brings the continue offer back.
  void clickOnCrossButtonOfShop();
  // Closes a dialog.
  void clickOnCrossBtnOfDialogue(engine::GameObject* dialogue);
  // Closes a dialog with its parent, resumes the game and shows the head-up display.
  void clickOnCrossBtnOfExitDialogue(engine::GameObject* dialogue);
  // Opens the consent dialog.
  void ShowADConsentDialogue();
  // Closes the consent dialog.
  void CloseAdConsentDialogue();

  // Level-6 hint: shrinks the don't-trash hint into place.
  void DoNotTrashItem();
  // Level-6 hint: closes the don't-trash hint.
  void closetrashTutorial();

  // Continue offer.

  // Opens the continue offer for the missed task.
  void showWarningDialogue();
  // Refuses the continue: the level fails.
  void clickOnNoButtonOdWarningDialogue();
  // Starts the rewarded advert of the continue.
  void ShowAd();
  // The advert was watched: the level continues.
  void OnClickReward();
  // Closes the offer and opens the in-level shop.
  void clickOnBuyButtonOfWarningDialogue();
  // Continues with extra time from the booster stock.
  void UseExtraTimeBooster();
  // Continues with four more customers from the booster stock.
  void UseExtraCustomerBooster();
  // Shows the free variant of the offer's controls.
  void CommonThingsWarningDialogue();

  // Adds the inert button to the warning dialog.
  void awake() override;
  // The level-6 hint on the first frame.
  void start() override;
  // The back key.
  void update() override;
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table> table;
  engine::Ref<engine::GameObject> gamePlayUI;  // the head-up display, hidden under dialogs
  engine::Ref<engine::GameObject> pauseDialogue;
  engine::Ref<engine::GameObject> energyDialogue;  // quit and restart confirmation
  engine::Ref<engine::GameObject> rateDialogue;
  engine::Ref<engine::GameObject> shopDialogue;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::Image> fillLoadingImage;
  std::vector<std::string> tips;
  engine::Ref<engine::Text> tipsText;
  engine::Ref<engine::Text> levelNumberOnPauseDialogue;
  engine::Ref<engine::Text> textForGems;
  engine::Ref<engine::Text> textForCoins;
  engine::Ref<TargetedScript> targetedScript;
  engine::Ref<TimerOrCustomer> timerOrCustomer;
  engine::Ref<Combo> combo;
  engine::Ref<GameComplete> gameComplete;
  engine::Ref<engine::GameObject> AdConsentDialogue;
  engine::Ref<engine::GameObject> trash_tutorial;         // shown and hidden through its parent
  bool isEscapedPressed = false;                          // a dialog of the pause or back key is up
  bool _ClearToRestart = false;                           // the energy confirmation is for a restart
  std::shared_ptr<engine::SceneLoadOperation> operation;  // the load started by loadScene
  std::string storePageLink = "market://details?id=org.panquette.game";  // the rate dialog's link

  engine::Ref<engine::GameObject> warningDialogue;  // the continue offer
  engine::Ref<engine::Text> warningHeading;
  engine::Ref<engine::Text> warningdialogueText;
  engine::Ref<engine::Image> imageOfAlertDialogue;
  std::vector<std::string> iconOfAlertDialogue;  // [0] time, [1] customers
  engine::Ref<engine::Text> priceOfWarningDialogue;
  int randomGemNumber = 0;  // the gem price drawn at each opening, 30 to 39
  int shopStatus = 0;       // 1: the buy control opens the in-level shop
  bool isWarningDialogueClicked = false;
  int warningDialogueCounter = 0;  // above 0: a missed task fails at once
  engine::Ref<engine::GameObject> noRewardPrefab;
  engine::Ref<engine::GameObject> freeButton;
  engine::Ref<engine::GameObject> remainingImg;
  engine::Ref<engine::Text> proceedbtnogwarningfialogue;
  engine::Ref<engine::Button> _button;

  // The dialog a button names by its path (absolute, or relative to this object).
  engine::GameObject* findDialog(const std::string& path) const;

  UiMAnager();
  ~UiMAnager() override;

 private:
  // The parts work on the objects linked above, and on this object's dialog phases.
  friend class PauseFlow;
  friend class ContinueOffer;
  friend class LoadingPanel;
  friend class RateDialog;

  // Closes a dialog already claimed: resumes a frozen game, tweens it, then shows the head-up
  // display and hides the dialog with its parent.
  void closeExitDialogue(engine::GameObject& dialogue);
  const InLevelShop* inLevelShop() const;
  bool levelDecided() const;
  int storedRestaurant() const;

  std::unique_ptr<engine::DialogController> dialogs_;
  std::unique_ptr<LoadingPanel> loadingPanel_;
  std::unique_ptr<PauseFlow> pauseFlow_;
  std::unique_ptr<RateDialog> rateDialog_;
  std::unique_ptr<ContinueOffer> continueOffer_;
};
