#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/services/Subscription.h"
#include "meta/MenuDialogs.h"

namespace engine {
class Text;
}
class UpgradesAndLevelUI;

// The player's energy on the level map: the first-run grant, the refill countdown to full (its
// progress is saved when the application pauses and when the map closes, and restored on return),
// the energy bar and dialog, buying the missing energy for gems, one energy for a rewarded advert,
// and the "Energy Restored" notice after a series of refills. The total itself lives in the
// economy; the kitchen only spends it.
//
// Lifecycle: awake subscribes to the application's pause and resume; start makes the first-run
// grant and restores; onDestroy saves.
class EnergyHandler : public engine::Component {
 public:
  // Rebuilds the countdown from the store and grants the lives earned meanwhile, then shows.
  void calculateEnergy();
  // Saves the countdown with a time stamp while a refill period runs.
  void saveEnergyValuesOnApllicationQuit();
  // Starts a period when something outside changed the total, (re)starts the countdown or ends
  // the refill, and shows the total.
  void showEnergy();
  void calculateTimerForRefillEnergy();
  engine::Routine counterStartForRefillEnergy();
  // Adds up to n energies (never above the maximum) without starting a period.
  void addLives(int n);
  void energyISFull();
  void coomonthingsOnEnergyTimerUp();
  void setFullEnergy();
  void showEnergyOnScreen();

  // The energy dialog and its buttons. A double tap buys once.
  void clickOnBuyEnergyDialogue();
  void clickOnBuyEnergyButton();
  void closeEnergyDialogue(int number);
  void clickOnCrossOfDialogues(engine::GameObject* dialogue);
  // A rewarded advert for one energy.
  void GrantUnitEnergyToCustomer();
  void giveEnergy();
  void CloseConfeiti();
  void rewardOnRewardedVideo();

  void awake() override;
  void start() override;
  void onDestroy() override;
  void visitFields(engine::FieldVisitor& v) override;

  // Scene settings.
  int energyBuyAndAdd = 5;     // the maximum, also the first-run grant
  int energyRefillTimer = 30;  // minutes per energy
  int gemsPerEnergy = 10;
  engine::Ref<UpgradesAndLevelUI> ui;
  engine::Ref<engine::GameObject> noRewardPrefab;
  engine::Ref<engine::GameObject> energyBuyDialogue;  // its parent is the dim overlay
  engine::Ref<engine::GameObject> buyButtonOfBuyEnergy;
  engine::Ref<engine::GameObject> watchVideoButton;
  engine::Ref<engine::GameObject> energyForShowOnBar;  // with an Animator
  engine::Ref<engine::Text> textForEnergy;
  engine::Ref<engine::Text> energyBuyInfo;
  engine::Ref<engine::Text> textForEnergyRefillTimer;
  engine::Ref<engine::Text> fullEnergyText;

  // Run-time state of this visit of the map.
  int minForCountDown = 0;
  int secForCountDown = 0;
  int minDiffForAddingEnergytime = 0;
  std::int64_t currentMiliSeconds = 0;
  std::int64_t storedMiliSeconds = 0;
  std::int64_t diffMiliSecondsForAddingEnergy = 0;
  bool buyStatus = false;
  int Energy_notification_counter = 0;

  bool countdownRunning() const;

 private:
  int total() const;
  int refillMinutes() const;
  std::optional<std::int64_t> now() const;
  int preference(const std::string& key, int fallback = 0) const;
  void setPreference(const std::string& key, int value);
  void stopCountdown();
  void setTimerText(const std::string& text);

  MenuDialogs dialogs_{*this};
  engine::RoutineHandle countdown_;
  engine::Subscription lifecycle_;
  bool periodLost_ = false;     // the stored period could not be read: a new one starts
  bool advertPending_ = false;  // a rewarded advert was asked for and has not paid yet
};
